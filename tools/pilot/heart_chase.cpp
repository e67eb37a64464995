#include "tools/pilot/heart_chase.h"

#include <cmath>

namespace kv {
namespace {

// The heart is caught while its top row is below 440 and not yet past 470, by a ship
// whose x lies less than 15 to its left... or less than 20 to its right.
constexpr float kCatchTop = 440, kGone = 470;
constexpr float kLeftOfHeart = 15, kRightOfHeart = 20;
constexpr float kStep = 10;
// Frames to spare: the catch is tested before the frame's key is read.
constexpr int kSpare = 3;

float fall(const GameState& s) {
  return s.scroll_speed > 0 ? 2.0f + s.scroll_speed / 1.5f : 1.0f;
}

}  // namespace

std::optional<float> heart_spot(const GameState& s) {
  if (s.heart_falling != 1 || s.heart_y > kGone) return std::nullopt;
  const float spot = s.heart_x + (kRightOfHeart - kLeftOfHeart) / 2;
  const float distance = std::fabs(spot - s.ship_x) - (kRightOfHeart + kLeftOfHeart) / 2 + 1;
  const int steps = distance > 0 ? static_cast<int>(std::ceil(distance / kStep)) : 0;
  const int frames_to_window = static_cast<int>(std::ceil((kCatchTop - s.heart_y) / fall(s)));
  const int frames_to_gone = static_cast<int>(std::floor((kGone - s.heart_y) / fall(s)));
  if (steps + kSpare > frames_to_gone) return std::nullopt;    // too late
  if (steps + kSpare < frames_to_window) return std::nullopt;  // not yet
  return spot;
}

}  // namespace kv

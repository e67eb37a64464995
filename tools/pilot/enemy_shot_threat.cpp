#include "tools/pilot/enemy_shot_threat.h"

#include <algorithm>
#include <cmath>

#include "tools/pilot/ship_moves.h"

namespace kv {
namespace {

// The shot strikes a ship within this many pixels of its column...
constexpr float kReach = 13;
// ...while its lower end is from 20 above to 5 below the ship; at 470 it is gone.
constexpr float kAbove = 20, kBelow = 5, kGone = 470;
// A step more than the reckoning needs, for a key read a frame later than hoped.
constexpr int kLateKey = 1;
constexpr int kNever = 1000;

float shot_fall(const GameState& s) {
  return 4.0f + std::floor(s.level / 4.0f) + (s.boss_active == 1 ? s.enemy_fire_boost : 0.0f);
}

// Frames until the shot comes down among the ship's rows, counting the coming key's
// frame as the first; kNever when it leaves the screen first.
int frames_until_strike(const GameState& s) {
  const float fall = shot_fall(s);
  if (fall <= 0) return kNever;
  float y = s.enemy_shot_y;
  for (int k = 1; k < kNever; ++k) {
    y += fall;
    if (y >= kGone) return kNever;
    if (y >= s.ship_y - kAbove && y <= s.ship_y + kBelow) return k;
  }
  return kNever;
}

bool clear_of(float x, float shot_x) {
  return std::fabs(x - shot_x) > kReach;
}

// Keys needed to get from `x` out of the shot's column, going one way.
int steps_out(float x, float shot_x, Move way) {
  int steps = 0;
  while (!clear_of(x, shot_x)) {
    const float next = ship_after(x, way);
    if (next == x) return kNever;  // against the edge
    x = next;
    ++steps;
  }
  return steps;
}

}  // namespace

bool escapes_enemy_shot(const GameState& s, float x) {
  if (s.enemy_shot_active != 1 || clear_of(x, s.enemy_shot_x)) return true;
  const int steps =
      std::min(steps_out(x, s.enemy_shot_x, Move::left), steps_out(x, s.enemy_shot_x, Move::right));
  return steps <= frames_until_strike(s) - 1 - kLateKey;
}

}  // namespace kv

#include "platform/window/flash_limit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kv {

namespace {

using Colour = std::array<double, 3>;  // components 0..63, as they stand part of the way

// y with y^5 = x^2 (x to the power 0.4), by Newton's steps from above: for the table
// below, made as the game is built.
constexpr double two_fifths_power(double x) {
  double y = 1.0;
  for (int i = 0; i < 60; ++i) y -= (y * y * y * y * y - x * x) / (5 * y * y * y * y);
  return y;
}

// The light of each component (0..63) as a monitor shows it: linear sRGB.
constexpr std::array<double, 64> kLight = [] {
  std::array<double, 64> light{};
  for (int c = 0; c < 64; ++c) {
    const double level = component_8bit(static_cast<std::uint8_t>(c)) / 255.0;
    const double base = (level + 0.055) / 1.055;
    light[static_cast<std::size_t>(c)] =
        level <= 0.04045 ? level / 12.92 : base * base * two_fifths_power(base);
  }
  return light;
}();

// How light a colour looks: its relative luminance, a component part of the way between
// two levels taken between their lights.
double luminance(const Colour& c) {
  constexpr std::array<double, 3> kWeights = {0.2126, 0.7152, 0.0722};
  double sum = 0.0;
  for (std::size_t i = 0; i < 3; ++i) {
    const double at = std::clamp(c[i], 0.0, 63.0);
    const auto low = static_cast<std::size_t>(at);
    const std::size_t high = std::min<std::size_t>(low + 1, 63);
    const double part = at - static_cast<double>(low);
    sum += kWeights[i] * (kLight[low] + (kLight[high] - kLight[low]) * part);
  }
  return sum;
}

}  // namespace

const std::array<Rgb, 256>& FlashLimit::follow(const std::array<Rgb, 256>& palette, double now) {
  const double seconds = started_ ? std::max(0.0, now - last_) : 1e9;
  started_ = true;
  last_ = now;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const Colour wanted = {static_cast<double>(palette[i].r), static_cast<double>(palette[i].g),
                           static_cast<double>(palette[i].b)};
    Colour& shown = shown_[i];
    if (shown == wanted) continue;
    // The part of the way this look goes: within the light's rate and each component's.
    double part = 1.0;
    const double light = std::fabs(luminance(wanted) - luminance(shown));
    if (light > seconds * kMostLightPerSecond) part = seconds * kMostLightPerSecond / light;
    for (std::size_t c = 0; c < 3; ++c) {
      const double way = std::fabs(wanted[c] - shown[c]);
      if (way * part > seconds * kMostPerSecond) part = seconds * kMostPerSecond / way;
    }
    double left = 0.0;  // the farthest a component is from the game's after this look
    for (std::size_t c = 0; c < 3; ++c) {
      shown[c] += (wanted[c] - shown[c]) * part;
      left = std::max(left, std::fabs(wanted[c] - shown[c]));
    }
    // Close enough is there: the picture settles on the game's own colours.
    if (left < 0.5) shown = wanted;
  }
  for (std::size_t i = 0; i < palette.size(); ++i)
    out_[i] = {static_cast<std::uint8_t>(std::lround(shown_[i][0])),
               static_cast<std::uint8_t>(std::lround(shown_[i][1])),
               static_cast<std::uint8_t>(std::lround(shown_[i][2]))};
  return out_;
}

}  // namespace kv

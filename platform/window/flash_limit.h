#pragma once

#include <array>

#include "platform/display.h"

namespace kv {

// Fewer flashes: the colours the picture is shown in follow the game's palette no
// faster than a set rate, so that whatever the game does to its palette (the title's
// pulse, the death screen's, a screen's colours set at once), the picture shown cannot
// swing from dark to light and back by a tenth of the way more than three times a
// second, nor change its hue that fast. Only what is shown is softened: the game's own palette, and
// so its screenshots and snapshots, stay as the game made them.
class FlashLimit {
 public:
  // A colour's relative luminance (0..1) changes at most this much in a second: a
  // swing of a tenth and back takes more than a third of a second (a little more, for
  // the luminance's curve between two colours).
  static constexpr double kMostLightPerSecond = 0.5;
  // And each component (0..63) moves at most this far in a second, so that a change of
  // hue alone (red to blue) is softened too.
  static constexpr double kMostPerSecond = 63.0 * 0.1 * 2 * 3;

  // The palette to show at `now` seconds (a clock of the picture's own, real time) for
  // the game's `palette`; the first one is shown as it is.
  const std::array<Rgb, 256>& follow(const std::array<Rgb, 256>& palette, double now);

 private:
  std::array<std::array<double, 3>, 256> shown_{};
  std::array<Rgb, 256> out_{};
  bool started_ = false;
  double last_ = 0.0;
};

}  // namespace kv

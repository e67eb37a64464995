#pragma once

#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/window/picture_scaler.h"

namespace kv {

// What changed on the screen since it was last shown, so only that part of the window
// is drawn and sent again: bands of neighbouring changed rows, each with the columns
// its changes span. The whole screen the first time, after a new mode or palette, and
// after forget().
class FrameChanges {
 public:
  // The changed parts of `screen` since the last call, which takes it as shown.
  std::vector<PixelArea> take(const Screen& screen);
  // The next take gives the whole screen.
  void forget() { known_ = false; }

 private:
  bool known_ = false;
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> shown_;
  std::array<Rgb, 256> palette_{};
};

}  // namespace kv

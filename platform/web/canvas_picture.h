#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace kv {

// The screen as the canvas takes it: width x height pixels of red, green, blue and an
// opaque alpha, row by row, each attribute through `palette` (the screen's, or the
// colours softened) as a monitor shows it.
class CanvasPicture {
 public:
  void take(const Screen& screen, const std::array<Rgb, 256>& palette);
  const std::uint8_t* rgba() const { return rgba_.data(); }

 private:
  std::vector<std::uint8_t> rgba_;
};

}  // namespace kv

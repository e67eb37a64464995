#pragma once

#include <cstdint>
#include <vector>

namespace kv {

class Screen;

// The screen as the canvas takes it: width x height pixels of red, green, blue and an
// opaque alpha, row by row, each attribute through the palette as a monitor shows it.
class CanvasPicture {
 public:
  void take(const Screen& screen);
  const std::uint8_t* rgba() const { return rgba_.data(); }

 private:
  std::vector<std::uint8_t> rgba_;
};

}  // namespace kv

#pragma once

#include <cstdint>
#include <vector>

namespace kv {

// A picture with opacity: width * height pixels of red, green, blue and alpha, row by
// row (a window's icon).
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace kv

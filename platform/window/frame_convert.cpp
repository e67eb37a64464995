/*
 * Looks up each source pixel's colour for the first output row of its block, repeating it scale_x
 * times, and fills the block's other rows by copying that finished row.
 */
#include "platform/window/frame_convert.h"

#include <cstddef>
#include <cstring>

namespace kv {

void convert_frame(const Screen& screen, const ColourTable& colours, void* rows, int pitch,
                   int scale_x, int scale_y) {
  const int w = screen.width();
  const std::size_t row_bytes = static_cast<std::size_t>(w) * scale_x * 4;
  const std::uint8_t* src = screen.pixels();
  auto* row = static_cast<std::uint8_t*>(rows);
  for (int y = 0; y < screen.height(); ++y, src += w) {
    auto* out = reinterpret_cast<std::uint32_t*>(row);
    if (scale_x == 1) {
      for (int x = 0; x < w; ++x) out[x] = colours[src[x]];
    } else {
      for (int x = 0; x < w; ++x)
        for (int k = 0; k < scale_x; ++k) *out++ = colours[src[x]];
    }
    const std::uint8_t* first = row;
    row += pitch;
    // With scale_y 3 this copies twice; bytes between row_bytes and pitch stay untouched.
    for (int k = 1; k < scale_y; ++k, row += pitch) std::memcpy(row, first, row_bytes);
  }
}

}  // namespace kv

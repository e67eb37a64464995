/*
 * Looks each attribute byte up in the 256-entry table, so no index can fall outside it. Rows
 * advance by bytes, leaving any padding untouched.
 */
#include "platform/sdl/frame_convert.h"

#include <cstddef>

namespace kv {

void convert_frame(const Screen& screen, const ColourTable& colours, void* rows, int pitch) {
  const int w = screen.width();
  const std::uint8_t* src = screen.pixels();
  auto* row = static_cast<std::uint8_t*>(rows);
  for (int y = 0; y < screen.height(); ++y, src += w, row += pitch) {
    auto* out = reinterpret_cast<std::uint32_t*>(row);
    for (int x = 0; x < w; ++x) out[x] = colours[src[x]];
  }
}

}  // namespace kv

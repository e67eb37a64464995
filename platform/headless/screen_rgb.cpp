/*
 * Expands palette-indexed pixels into three bytes each, packed without row padding, which is the
 * layout write_screen_png passes on; pixel 2, for example, fills bytes 6 to 8.
 */
#include "platform/headless/screen_rgb.h"

namespace kv {

std::vector<std::uint8_t> screen_rgb(const Screen& screen) {
  const std::size_t count = static_cast<std::size_t>(screen.width()) * screen.height();
  std::vector<std::uint8_t> rgb(count * 3);
  const std::uint8_t* pixel = screen.pixels();
  const auto& palette = screen.palette();
  for (std::size_t i = 0; i < count; ++i) {
    const Rgb& c = palette[pixel[i]];
    rgb[i * 3] = component_8bit(c.r);
    rgb[i * 3 + 1] = component_8bit(c.g);
    rgb[i * 3 + 2] = component_8bit(c.b);
  }
  return rgb;
}

}  // namespace kv

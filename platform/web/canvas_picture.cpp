/*
 * Builds a 256-entry table of RGBA colours once per picture, then copies one four-byte entry for
 * each screen pixel.
 */
#include "platform/web/canvas_picture.h"

#include <array>
#include <cstring>

#include "platform/display.h"

namespace kv {

void CanvasPicture::take(const Screen& screen, const std::array<Rgb, 256>& palette) {
  std::array<std::array<std::uint8_t, 4>, 256> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb& c = palette[i];
    colours[i] = {component_8bit(c.r), component_8bit(c.g), component_8bit(c.b), 255};
  }
  const std::size_t count =
      static_cast<std::size_t>(screen.width()) * static_cast<std::size_t>(screen.height());
  // A change of size can move the buffer, so a pointer from an earlier rgba() must be fetched
  // again.
  rgba_.resize(count * 4);
  const std::uint8_t* in = screen.pixels();
  std::uint8_t* out = rgba_.data();
  for (std::size_t i = 0; i < count; ++i, out += 4) std::memcpy(out, colours[in[i]].data(), 4);
}

}  // namespace kv

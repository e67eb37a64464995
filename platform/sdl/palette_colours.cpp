/*
 * The table's index is the attribute itself. SDL_MapRGB packs each colour for the format, opaque
 * where that has alpha.
 */
#include "platform/sdl/palette_colours.h"

namespace kv {

ColourTable palette_colours(const SDL_PixelFormat* format, const std::array<Rgb, 256>& palette) {
  ColourTable colours{};
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours[i] = SDL_MapRGB(format, component_8bit(palette[i].r), component_8bit(palette[i].g),
                            component_8bit(palette[i].b));
  return colours;
}

}  // namespace kv

#include "platform/sdl/window_icon.h"

namespace kv {

void set_window_icon(SDL_Window* window, const RgbaPicture& icon) {
  if (icon.rgba.empty()) return;
  // (SDL only reads the pixels, though its call takes them writable.)
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace kv

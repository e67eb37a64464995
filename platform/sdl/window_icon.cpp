#include "platform/sdl/window_icon.h"

#include "packaging/icons/icon_picture.h"

namespace kv {

namespace {
// One size for the window manager to scale: the theme's large icon.
constexpr int kIconSize = 64;
}  // namespace

void set_window_icon(SDL_Window* window) {
  RgbaPicture icon = draw_icon(kIconSize);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace kv

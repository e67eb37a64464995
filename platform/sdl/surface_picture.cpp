/*
 * Draws the picture into the window's own surface and has SDL show what changed. The surface is
 * asked for anew each time, since a resize makes the old one invalid, and it is unlocked before
 * the window is updated.
 */
#include "platform/sdl/surface_picture.h"

namespace kv {

std::optional<WindowPixels> SurfacePicture::framebuffer(SDL_Window* window) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  if (!s) return std::nullopt;
  const SDL_PixelFormat* f = s->format;
  // A loss of 0 means a channel keeps all 8 bits; a 16-bit 565 surface is refused.
  if (f->BytesPerPixel != 4 || f->Rloss != 0 || f->Gloss != 0 || f->Bloss != 0) return std::nullopt;
  return WindowPixels{static_cast<std::uint8_t*>(s->pixels), s->w, s->h, s->pitch,
                      PixelFormat32{f->Rshift, f->Gshift, f->Bshift, f->Amask}};
}

void SurfacePicture::show(const Screen& screen, const WindowOverlay& overlay) {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s || (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0)) return;
  const std::optional<WindowPixels> into = framebuffer(window_);
  sent_.clear();
  if (into)
    for (const BannerPiece::Rect& r : picture_.draw(screen, overlay, *into))
      sent_.push_back(sdl_rect(r));
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (sent_.empty()) return;
  if (picture_.drew_whole())
    SDL_UpdateWindowSurface(window_);
  else
    SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
}

}  // namespace kv

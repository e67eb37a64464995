#include "platform/sdl/surface_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/palette_colours.h"

namespace kv {

namespace {
// What one more rectangle sent to the display costs, in pixels of the window copied:
// the request and its handling on both sides.
constexpr int kPartCost = 128;
}  // namespace

SDL_Surface* SurfacePicture::framebuffer(SDL_Window* window) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  return s && s->format->BytesPerPixel == 4 ? s : nullptr;
}

void SurfacePicture::start_over(SDL_Surface* surface, const Screen& screen) {
  surface_ = surface;
  surface_w_ = surface->w;
  surface_h_ = surface->h;
  screen_w_ = screen.width();
  screen_h_ = screen.height();
  layout_ = layout_picture(surface_w_, surface_h_, screen_w_, screen_h_, whole_multiples_);
  scaler_.set_layout(layout_, screen_w_, screen_h_);
  changes_.set_part_cost(std::max(4, kPartCost / (layout_.scale_x * layout_.scale_y)));
  changes_.forget();
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));  // the bars
  fresh_ = true;
}

void SurfacePicture::show(const Screen& screen, const WindowOverlay& overlay) {
  SDL_Surface* s = framebuffer(window_);
  if (!s) return;
  // What the last overlay covered comes from the screen again when the overlay changes.
  if (overlay != overlay_) fresh_ = false;
  overlay_ = overlay;
  const bool whole = !fresh_ || s != surface_ || s->w != surface_w_ || s->h != surface_h_ ||
                     screen.width() != screen_w_ || screen.height() != screen_h_;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  if (whole) start_over(s, screen);
  if (whole || std::memcmp(palette_.data(), screen.palette().data(), sizeof palette_) != 0) {
    palette_ = screen.palette();
    colours_ = palette_colours(s->format, palette_);
  }
  sent_.clear();
  auto* picture = static_cast<std::uint8_t*>(s->pixels) +
                  static_cast<std::ptrdiff_t>(layout_.y) * s->pitch + layout_.x * 4;
  for (const PixelArea& band : changes_.take(screen)) {
    const PixelArea p = scaler_.draw(screen, colours_, band, picture, s->pitch);
    if (p.x1 >= p.x0)
      sent_.push_back({layout_.x + p.x0, layout_.y + p.y0, p.x1 - p.x0 + 1, p.y1 - p.y0 + 1});
  }
  // The overlay over what was drawn, sent with it so that it never flickers.
  const OverlayPieces over = overlay_pieces(layout_, overlay);
  for (const BannerPiece& p : over.pieces) {
    const SDL_Rect r = sdl_rect(p.rect);
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, p.colour.r, p.colour.g, p.colour.b));
  }
  if (!sent_.empty())
    for (const BannerPiece::Rect& box : over.boxes) sent_.push_back(sdl_rect(box));
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (whole)
    SDL_UpdateWindowSurface(window_);
  else if (!sent_.empty())
    SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
}

}  // namespace kv

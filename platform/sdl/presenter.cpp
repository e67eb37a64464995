#include "platform/sdl/presenter.h"

#include <cstring>

#include "platform/sdl/present_layout.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_start_failure.h"

namespace kv {

namespace {
// The renderer's own 32-bit layout, so no pass converts pixel formats.
Uint32 texture_format(const SDL_RendererInfo& info) {
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    const Uint32 f = info.texture_formats[i];
    if (SDL_BYTESPERPIXEL(f) == 4 && !SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_PACKED(f))
      return f;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}
}  // namespace

Presenter::Presenter(SDL_Window* window) : renderer_(create_renderer(window)) {
  SDL_GetRendererInfo(renderer_, &info_);
  format_ = SDL_AllocFormat(texture_format(info_));
  if (!format_) throw SdlStartFailure(sdl_failure("no pixel format for the picture"));
}

Presenter::~Presenter() {
  if (target_) SDL_DestroyTexture(target_);
  if (frame_) SDL_DestroyTexture(frame_);
  SDL_FreeFormat(format_);
  SDL_DestroyRenderer(renderer_);
}

void Presenter::forget_targets() {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  target_w_ = target_h_ = 0;
}

void Presenter::update_colours(const std::array<Rgb, 256>& palette) {
  if (colours_valid_ && std::memcmp(palette.data(), palette_.data(), sizeof palette) == 0) return;
  palette_ = palette;
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours_[i] = SDL_MapRGB(format_, widen_component(palette[i].r), widen_component(palette[i].g),
                             widen_component(palette[i].b));
  colours_valid_ = true;
}

void Presenter::upload(const Screen& screen) {
  if (!frame_ || frame_w_ != screen.width() || frame_h_ != screen.height()) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_w_ = screen.width();
    frame_h_ = screen.height();
    frame_ = SDL_CreateTexture(renderer_, format_->format, SDL_TEXTUREACCESS_STREAMING, frame_w_,
                               frame_h_);
    if (!frame_) return;
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  }
  update_colours(screen.palette());
  void* rows = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(frame_, nullptr, &rows, &pitch) != 0) return;
  convert_frame(screen, colours_, rows, pitch);
  SDL_UnlockTexture(frame_);
}

SDL_Texture* Presenter::enlarged(int width, int height) {
  if (target_ && target_w_ == width && target_h_ == height) return target_;
  forget_targets();
  target_ = SDL_CreateTexture(renderer_, format_->format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target_) return nullptr;
  target_w_ = width;
  target_h_ = height;
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
  return target_;
}

void Presenter::show(const Screen& screen) {
  upload(screen);
  if (!frame_) return;
  int out_w = 0, out_h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &out_w, &out_h) != 0) return;
  const PresentLayout l = layout_picture(out_w, out_h, screen.width(), screen.height());
  const SDL_Rect picture{l.x, l.y, l.width, l.height};
  SDL_Texture* source = frame_;
  if (!l.exact) {
    // Enlarge by whole numbers first; the smoothed step to the picture then only
    // shrinks it a little.
    SDL_Texture* big = enlarged(screen.width() * l.scale_x, screen.height() * l.scale_y);
    if (big && SDL_SetRenderTarget(renderer_, big) == 0) {
      SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      source = big;
    }
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, source, nullptr, &picture);
  SDL_RenderPresent(renderer_);
}

}  // namespace kv

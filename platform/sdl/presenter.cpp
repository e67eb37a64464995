/*
 * Shows each frame along one of two ways, picked in the constructor and kept for the object's
 * life. With cpu_ set, show hands everything over and renderer_ and format_ stay null. Otherwise
 * show lays out the picture, uploads the screen into frame_, enlarges it through target_ where
 * needed, fits it to the window, draws the overlay on top and presents.
 */
#include "platform/sdl/presenter.h"

#include <cstring>

#include "platform/sdl/palette_colours.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_start_failure.h"
#include "platform/sdl/surface_picture.h"
#include "platform/sdl/x11_shm_picture.h"
#include "platform/window/present_layout.h"
#include "platform/window/window_overlay.h"

namespace kv {

namespace {
// The conversion writes one 32-bit value a pixel, so layouts of other sizes and FOURCC (YUV) ones
// are ruled out.
bool plain_32_bit(Uint32 f) {
  return SDL_BYTESPERPIXEL(f) == 4 && !SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_PACKED(f);
}

// The window's own pixel layout when the renderer takes it (then no step of the way
// converts pixels), else the renderer's first 32-bit layout.
Uint32 texture_format(SDL_Window* window, const SDL_RendererInfo& info) {
  const Uint32 own = SDL_GetWindowPixelFormat(window);
  if (plain_32_bit(own))
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (info.texture_formats[i] == own) return own;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (plain_32_bit(info.texture_formats[i])) return info.texture_formats[i];
  return SDL_PIXELFORMAT_ARGB8888;
}
}  // namespace

// Tries a GPU renderer, then the X server's shared memory, then the window's framebuffer, and
// SDL's software renderer last.
Presenter::Presenter(SDL_Window* window) : renderer_(gpu_renderer(window)) {
  if (!renderer_) {
    cpu_ = X11ShmPicture::open(window);
    if (!cpu_ && SurfacePicture::framebuffer(window))
      cpu_ = std::make_unique<SurfacePicture>(window);
    if (cpu_) return;
    renderer_ = software_renderer(window);
  }
  SDL_GetRendererInfo(renderer_, &info_);
  // The software renderer would do any scaling on the processor too, so the conversion enlarges at
  // once and no target texture is used.
  enlarge_while_converting_ = (info_.flags & SDL_RENDERER_SOFTWARE) != 0;
  format_ = SDL_AllocFormat(texture_format(window, info_));
  if (!format_) throw WindowStartFailure(sdl_failure("no pixel format for the picture"));
}

// Textures go before their renderer: destroying the renderer frees its textures, and their
// pointers would then dangle.
Presenter::~Presenter() {
  if (target_) SDL_DestroyTexture(target_);
  if (frame_) SDL_DestroyTexture(frame_);
  if (format_) SDL_FreeFormat(format_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void Presenter::set_whole_multiples(bool on) {
  whole_multiples_ = on;
  if (cpu_) cpu_->set_whole_multiples(on);
}

// With a renderer there is nothing to forget, as every show draws the whole picture.
void Presenter::forget_shown() {
  if (cpu_) cpu_->forget();
}

const char* Presenter::renderer_name() const {
  return cpu_ ? cpu_->name() : info_.name;
}

// The zeroed size goes with the null pointer, so the next call of enlarged makes a new texture.
void Presenter::forget_targets() {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  target_w_ = target_h_ = 0;
}

void Presenter::update_colours(const std::array<Rgb, 256>& palette) {
  // The flag covers the first call, when palette_ is still all zeros: an all-black palette would
  // compare equal though colours_ was never filled.
  if (colours_valid_ && std::memcmp(palette.data(), palette_.data(), sizeof palette) == 0) return;
  palette_ = palette;
  colours_ = palette_colours(format_, palette);
  colours_valid_ = true;
}

// The texture has the enlarged size, so a 320x200 screen at scales 3 and 4 needs 960x800, and a
// change of scale or screen mode makes a new one. If that fails frame_ is null, show draws
// nothing, and the next call tries again.
void Presenter::upload(const Screen& screen, const std::array<Rgb, 256>& palette, int scale_x,
                       int scale_y) {
  if (!renderer_) return;
  const int w = screen.width() * scale_x;
  const int h = screen.height() * scale_y;
  if (!frame_ || frame_w_ != w || frame_h_ != h) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, format_->format, SDL_TEXTUREACCESS_STREAMING, w, h);
    frame_w_ = frame_ ? w : 0;
    frame_h_ = frame_ ? h : 0;
    if (!frame_) return;
  }
  update_colours(palette);
  void* rows = nullptr;
  int pitch = 0;
  // If the lock fails, frame_ keeps its earlier pixels and show still draws them.
  if (SDL_LockTexture(frame_, nullptr, &rows, &pitch) != 0) return;
  convert_frame(screen, colours_, rows, pitch, scale_x, scale_y);
  SDL_UnlockTexture(frame_);
}

// Keeps one target for as long as the size stays the same. Null on failure, which show takes as a
// sign to stretch frame_ directly.
SDL_Texture* Presenter::enlarged(int width, int height) {
  if (target_ && target_w_ == width && target_h_ == height) return target_;
  forget_targets();
  target_ = SDL_CreateTexture(renderer_, format_->format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target_) return nullptr;
  target_w_ = width;
  target_h_ = height;
  return target_;
}

void Presenter::show(const Screen& screen, const WindowOverlay& overlay) {
  if (cpu_) {
    cpu_->show(screen, overlay);
    return;
  }
  int out_w = 0, out_h = 0;
  // The output size is in real pixels, which on a high-DPI display can be more than the window's
  // size.
  if (SDL_GetRendererOutputSize(renderer_, &out_w, &out_h) != 0) return;
  const PresentLayout l =
      layout_picture(out_w, out_h, screen.width(), screen.height(), whole_multiples_);
  const SDL_Rect picture{l.x, l.y, l.width, l.height};
  if (enlarge_while_converting_)
    upload(screen, shown_palette(screen, overlay), l.scale_x, l.scale_y);
  else
    upload(screen, shown_palette(screen, overlay), 1, 1);
  if (!frame_) return;
  SDL_Texture* source = frame_;
  if (!enlarge_while_converting_ && !l.exact) {
    SDL_Texture* big = enlarged(screen.width() * l.scale_x, screen.height() * l.scale_y);
    // If the target cannot be made or set, source stays frame_ and the picture is smoothed
    // straight from the small pixels: blurrier, but still shown.
    if (big && SDL_SetRenderTarget(renderer_, big) == 0) {
      SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
      // Back to the window, or the final picture would be drawn into the target instead.
      SDL_SetRenderTarget(renderer_, nullptr);
      source = big;
    }
  }
  // The last step only shrinks a little (smoothed), or is exact (each pixel as it is).
  SDL_SetTextureScaleMode(source, l.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (l.width != out_w || l.height != out_h) {  // black bars beside the picture
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Needed on every such frame, since the back buffer's contents are undefined after a present.
    // It comes before the copy, which it would otherwise wipe out.
    SDL_RenderClear(renderer_);
  }
  SDL_RenderCopy(renderer_, source, nullptr, &picture);
  // The pieces are placed from the same layout as the picture and drawn after it, so they cover
  // it.
  for (const BannerPiece& piece : overlay_pieces(l, overlay).pieces) {
    SDL_SetRenderDrawColor(renderer_, piece.colour.r, piece.colour.g, piece.colour.b, 255);
    const SDL_Rect r = sdl_rect(piece.rect);
    SDL_RenderFillRect(renderer_, &r);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace kv

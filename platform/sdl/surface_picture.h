#pragma once

#include <SDL.h>

#include <array>

#include "platform/display.h"
#include "platform/window/frame_changes.h"
#include "platform/window/picture_scaler.h"
#include "platform/window/window_overlay.h"

namespace kv {

// A banner piece's rectangle as SDL draws it.
inline SDL_Rect sdl_rect(const BannerPiece::Rect& r) {
  return {r.x, r.y, r.w, r.h};
}

// The picture without a GPU: drawn by the processor straight into the window's own
// framebuffer at its final size (no texture, no second full-size copy), and only where
// the screen changed since it was last shown; only those parts go to the display.
class SurfacePicture {
 public:
  explicit SurfacePicture(SDL_Window* window) : window_(window) {}

  // The window's 32-bit framebuffer, or nullptr when it has none.
  static SDL_Surface* framebuffer(SDL_Window* window);

  // Shows what changed on the screen, the overlay laid over it.
  void show(const Screen& screen, const WindowOverlay& overlay);
  const PresentLayout& layout() const { return layout_; }
  // The picture only at whole multiples of the screen (see layout_picture); the next
  // show draws all of it.
  void set_whole_multiples(bool on) {
    whole_multiples_ = on;
    forget();
  }
  // The window lost what it showed (exposed): the next show draws all of it.
  void forget() { fresh_ = false; }

 private:
  void start_over(SDL_Surface* surface, const Screen& screen);

  SDL_Window* window_;
  bool whole_multiples_ = false;
  bool fresh_ = false;  // the surface, layout and colours belong to what is shown
  SDL_Surface* surface_ = nullptr;
  int surface_w_ = 0, surface_h_ = 0, screen_w_ = 0, screen_h_ = 0;
  PresentLayout layout_;
  PictureScaler scaler_;
  FrameChanges changes_;
  std::array<Rgb, 256> palette_{};
  ColourTable colours_{};
  std::vector<SDL_Rect> sent_;
  WindowOverlay overlay_;  // laid over the picture last shown
};

}  // namespace kv

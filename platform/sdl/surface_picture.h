#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/sdl/cpu_picture.h"
#include "platform/window/framebuffer_picture.h"

namespace kv {

// A banner piece's rectangle as SDL draws it.
inline SDL_Rect sdl_rect(const BannerPiece::Rect& r) {
  return {r.x, r.y, r.w, r.h};
}

// The picture drawn into SDL's window framebuffer at its final size (no texture, no
// second full-size copy); only the parts drawn go to the display.
class SurfacePicture final : public CpuPicture {
 public:
  explicit SurfacePicture(SDL_Window* window) : window_(window) {}

  // The window's framebuffer as the picture draws into it; nothing when it has none
  // or its pixels are not 32 bits of 8-bit channels.
  static std::optional<WindowPixels> framebuffer(SDL_Window* window);

  void show(const Screen& screen, const WindowOverlay& overlay) override;
  void forget() override { picture_.forget(); }
  void set_whole_multiples(bool on) override { picture_.set_whole_multiples(on); }
  const char* name() const override { return "window framebuffer"; }

 private:
  SDL_Window* window_;
  FramebufferPicture picture_;
  std::vector<SDL_Rect> sent_;
};

}  // namespace kv

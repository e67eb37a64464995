#pragma once

#include <SDL.h>

#include <array>
#include <memory>

#include "platform/display.h"
#include "platform/sdl/cpu_picture.h"
#include "platform/window/frame_convert.h"

namespace kv {

// Shows the screen in the window: the picture is enlarged by whole numbers without
// smoothing and then fitted to the window's 4:3 picture with smoothing. A GPU gets the
// screen's own pixels through the palette in a streaming texture and enlarges them into
// a target texture. Without one the processor draws the final picture straight into
// pixels the display takes from the game (CpuPicture): an image shared with the X
// server, else the window's framebuffer; only a window whose pixels are not 32-bit
// falls back to SDL's software renderer, enlarging while converting.
class Presenter {
 public:
  explicit Presenter(SDL_Window* window);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Puts the picture into the window and shows it, the overlay laid over it.
  void show(const Screen& screen, const WindowOverlay& overlay = {});
  // The first half of show with a renderer: the screen through the palette into the
  // frame texture, each pixel as a block of scale_x by scale_y.
  void upload(const Screen& screen, const std::array<Rgb, 256>& palette, int scale_x, int scale_y);
  // The renderer lost its target textures (a device reset): make them again.
  void forget_targets();
  // Whole multiples of the screen's pixels only, in a black border (see layout_picture).
  void set_whole_multiples(bool on);
  // The window lost its contents (exposed): the next show draws all of it.
  void forget_shown();
  const char* renderer_name() const;
  // No GPU: the processor draws the picture into the display's pixels, never a texture.
  bool draws_on_framebuffer() const { return cpu_ != nullptr; }

 private:
  void update_colours(const std::array<Rgb, 256>& palette);
  SDL_Texture* enlarged(int width, int height);

  std::unique_ptr<CpuPicture> cpu_;  // no GPU
  SDL_Renderer* renderer_ = nullptr;
  SDL_RendererInfo info_{};
  SDL_PixelFormat* format_ = nullptr;
  SDL_Texture* frame_ = nullptr;  // the screen's own pixels
  int frame_w_ = 0, frame_h_ = 0;
  bool whole_multiples_ = false;
  bool enlarge_while_converting_ = false;  // no GPU: the processor does all the work
  SDL_Texture* target_ = nullptr;          // the whole-number enlargement
  int target_w_ = 0, target_h_ = 0;
  std::array<Rgb, 256> palette_{};
  ColourTable colours_{};
  bool colours_valid_ = false;
};

}  // namespace kv

#pragma once

#include "platform/display.h"
#include "platform/window/window_overlay.h"

namespace kv {

// The picture without a GPU: the processor draws it into pixels the display takes
// straight from the game (see FramebufferPicture), and the window sends only what
// changed. Two ways there: SDL's window framebuffer, or the X server's shared memory.
class CpuPicture {
 public:
  virtual ~CpuPicture() = default;

  // Shows what changed on the screen, the overlay laid over it.
  virtual void show(const Screen& screen, const WindowOverlay& overlay) = 0;
  // The window lost what it showed (exposed): the next show draws all of it.
  virtual void forget() = 0;
  // The picture only at whole multiples of the screen (see layout_picture); the next
  // show draws all of it.
  virtual void set_whole_multiples(bool on) = 0;
  // What the pictures are sent through, as the benchmarks name it.
  virtual const char* name() const = 0;
};

}  // namespace kv

#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/sdl/cpu_picture.h"
#include "platform/window/framebuffer_picture.h"

namespace kv {

// The picture on an X11 display without a GPU, in an image of the window's size that
// the game shares with the X server (MIT-SHM), on SDL's own connection. A show sends
// what changed as one request, clipped to the changed parts, and goes on without waiting
// for the server: the image is drawn into again only once the server said it copied the
// last picture out (its completion event, which the event pump reads), and waited for
// only when it has not said so yet. SDL's window framebuffer sends a request for every
// part and then waits for the server to answer.
class X11ShmPicture final : public CpuPicture {
 public:
  // The picture for the window, or nullptr when it is not on X11, the server cannot
  // share memory with the game (another machine's display) or its pixels are not 32
  // bits of 8-bit channels.
  static std::unique_ptr<X11ShmPicture> open(SDL_Window* window);
  ~X11ShmPicture() override;
  X11ShmPicture(const X11ShmPicture&) = delete;
  X11ShmPicture& operator=(const X11ShmPicture&) = delete;

  void show(const Screen& screen, const WindowOverlay& overlay) override;
  void forget() override { picture_.forget(); }
  void set_whole_multiples(bool on) override { picture_.set_whole_multiples(on); }
  const char* name() const override { return "X11 shared memory"; }

 private:
  struct Connection;  // what the X server knows of the picture (Xlib's names stay inside)

  X11ShmPicture(SDL_Window* window, std::unique_ptr<Connection> x);

  SDL_Window* window_;
  std::unique_ptr<Connection> x_;
  FramebufferPicture picture_;
};

}  // namespace kv

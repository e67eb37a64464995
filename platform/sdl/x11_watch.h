#pragma once

#include <SDL.h>

namespace kv {

// What the X server can do to the game from outside, answered cleanly: the window
// destroyed by another program (xdotool windowclose, a crashed window manager) ends
// the game as closing it does; a lost connection to the display ends it with one
// line on standard error and status 1. Neither lets Xlib print its raw messages.
// Off X11 (Wayland) it watches nothing.
class X11Watch {
 public:
  // The watch stays for the rest of the program: destroying a window that is gone,
  // when the game ends, must not fail either.
  explicit X11Watch(SDL_Window* window);

  // Waits for the X server's answers to all that was sent, so that its errors are
  // taken here: call after destroying the window, before SDL puts Xlib's own
  // handler back.
  void take_errors();

  // True once the X server said the window is no more.
  bool window_gone() const;
  // Takes in an SDL_SYSWMEVENT: the window's destruction arrives as one.
  void take(const SDL_Event& event);
};

}  // namespace kv

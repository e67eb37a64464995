#pragma once

#include <SDL.h>

namespace kv {

// What the X server can do to the game from outside, answered cleanly: the window
// destroyed by another program (xdotool windowclose, a crashed window manager) or
// killed (xkill: the server closes the game's connection) ends the game as closing it
// does; the display itself lost ends it too, and the game says so. Neither lets Xlib print its raw
// messages or end the program on the spot, so whatever the game writes at its end is still written.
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

  // True once the X server said the window is no more, or the display is gone.
  bool window_gone() const;
  // True once the connection to the display broke and the display is no more (a
  // connection the server closed while it still runs is a window killed).
  bool display_lost() const;
  // Asks the X server whether the window is still there (false once it is known to be
  // gone): SDL must never be asked to destroy a window that no longer exists, for it
  // would wait for an answer about it that never comes.
  bool window_still_there();
  // True when the X server has sent nothing that is not yet taken (no event but the
  // shared picture's completions waits in Xlib's queue, nothing on the connection):
  // SDL's event pump would find nothing new from it. False off X11 and once the
  // connection broke.
  bool nothing_sent() const;
  // Takes in an SDL_SYSWMEVENT: the window's destruction arrives as one.
  void take(const SDL_Event& event);
};

}  // namespace kv

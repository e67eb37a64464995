#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/sdl/sdl_session.h"
#include "platform/sdl/x11_watch.h"
#include "platform/window/rgba_picture.h"
#include "platform/window/window_settings.h"

namespace kv {

// The game's window: titled "KESTRAVONDEL!", resizable, first the settings' whole
// multiple of 640x480 lowered to the largest that fits the desktop (without one, the
// largest that fits), centred on it, and on the full screen when they say so. Needs
// SDL's video to be up.
class GameWindow {
 public:
  GameWindow(const WindowSettings& settings, SdlSession& session, const RgbaPicture& icon);
  // Closes the window (see close()).
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SDL_Window* get() const { return window_; }
  // The window as the X server treats it from outside.
  X11Watch& x11() { return *x11_; }
  const X11Watch& x11() const { return *x11_; }
  // Destroys the window, unless the X server no longer has it (destroyed from outside,
  // or the display lost): SDL would then wait forever for the window to go away, so
  // the window and SDL's video are left to the program's end.
  void close();
  // Desktop fullscreen on and off; leaving it gives the window its size back. True
  // when the window is now on the full screen.
  bool toggle_fullscreen();
  // Presentations a second the display shows (60 when it does not say).
  int refresh_rate() const;
  // Why the settings' scale was lowered to fit the desktop, in one line; empty when
  // it was not.
  const std::string& lowered() const { return lowered_; }

 private:
  SdlSession& session_;
  SDL_Window* window_ = nullptr;
  std::optional<X11Watch> x11_;
  int windowed_w_ = 0, windowed_h_ = 0;
  std::string lowered_;
};

}  // namespace kv

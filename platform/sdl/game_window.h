#pragma once

#include <SDL.h>

namespace kv {

// The game's window: titled "KESTRAVONDEL!", resizable, first as large as a whole
// multiple of 640x480 that fits the desktop. Needs SDL's video to be up.
class GameWindow {
 public:
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SDL_Window* get() const { return window_; }
  // Desktop fullscreen on and off; leaving it gives the window its size back.
  void toggle_fullscreen();
  // Presentations a second the display shows (60 when it does not say).
  int refresh_rate() const;

 private:
  SDL_Window* window_ = nullptr;
  int windowed_w_ = 0, windowed_h_ = 0;
};

}  // namespace kv

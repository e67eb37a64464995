#pragma once

#include <SDL.h>

namespace kv {

// Gives the window the game's icon, drawn by the game's own code as the desktop's icons
// are (the window manager shows it in the title bar and the task switcher).
void set_window_icon(SDL_Window* window);

}  // namespace kv

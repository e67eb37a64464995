#pragma once

#include <SDL.h>

#include "platform/window/rgba_picture.h"

namespace kv {

// Gives the window `icon` (the window manager shows it in the title bar and the task
// switcher); an empty picture leaves the window manager's own.
void set_window_icon(SDL_Window* window, const RgbaPicture& icon);

}  // namespace kv

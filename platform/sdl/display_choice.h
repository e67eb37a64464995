#pragma once

#include <string>

namespace kv {

// Which of SDL's video drivers the game asks for, from the displays the environment
// names, so that SDL tries no display that is not there (the Wayland client library
// prints its own error when it finds no XDG_RUNTIME_DIR) and the game can say which
// display it tried.
struct DisplayChoice {
  std::string drivers;  // SDL's driver list ("x11,wayland"); "" when no display is named
  std::string tried;    // the displays, as the player set them: "\":1\" (DISPLAY)"; ""
                        // when none is named
};

// From the values of DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR (null when unset).
// A Wayland display named relative to XDG_RUNTIME_DIR needs that folder.
DisplayChoice choose_display(const char* x11_display, const char* wayland_display,
                             const char* runtime_dir);

// The one line the game says when no display could be opened, naming what it tried.
std::string no_display_message(const DisplayChoice& choice);

}  // namespace kv

#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace kv {

// What one SDL event means to the keyboard: key values for the type-ahead buffer,
// or the fullscreen toggle (which never reaches the buffer).
struct KeyTranslation {
  std::vector<std::string> keys;
  bool toggle_fullscreen = false;
};

// Printable characters come from text input (so case, shifted symbols and the
// keyboard layout come out as typed); key presses give the control characters and
// the PC's extended values. The keypad's digit keys give digits through text input
// with Num Lock on, and their extended values with it off.
KeyTranslation translate_key_event(const SDL_Event& event, bool num_lock);

}  // namespace kv

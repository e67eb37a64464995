#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/window/window_key.h"

namespace kv {

// What one SDL event means to the keyboard: key values for the type-ahead buffer,
// or one of the window's keys.
struct KeyTranslation {
  std::vector<std::string> keys;
  WindowKey window_key = WindowKey::none;
};

// Printable characters come from text input (so case, shifted symbols and the
// keyboard layout come out as typed); key presses give the control characters and
// the PC's extended values. The keypad's digit keys give digits through text input
// with Num Lock on, and their extended values with it off.
KeyTranslation translate_key_event(const SDL_Event& event, bool num_lock);

// Num Lock as the key press just taken from SDL's queue shows it: a keypad key's digit
// arrives as text input right behind its press exactly when Num Lock is on. (SDL's own
// modifier state starts as "off" under X11 whatever the keyboard says, so it would get
// the first keys wrong.)
bool num_lock_shown_by(const SDL_Event& event);

}  // namespace kv

#pragma once

#include <SDL.h>

#include "platform/window/key_press.h"

namespace kv {

// What SDL's keyboard events mean to the game. Printable characters come from text
// input (so case, shifted symbols and the keyboard layout come out as typed); key
// presses give the control characters, the PC's extended values and the window's keys
// (translate_press). The keypad's digit keys give digits through text input with Num
// Lock on, and their extended values with it off.
class SdlKeys {
 public:
  // One event; `num_lock` as num_lock_shown_by tells it for a key press.
  KeyTranslation translate(const SDL_Event& event, bool num_lock);

 private:
  // The last key press, with its modifiers: its text comes right behind it, and SDL's
  // own modifier state may already be past them when the text is taken.
  SDL_Keysym typed_with_{};
  bool typed_held_ = false;  // that press was a held key's repeat
};

// Num Lock as the key press just taken from SDL's queue shows it: a keypad key's digit
// arrives as text input right behind its press exactly when Num Lock is on. (SDL's own
// modifier state starts as "off" under X11 whatever the keyboard says, so it would get
// the first keys wrong.)
bool num_lock_shown_by(const SDL_Event& event);

}  // namespace kv

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/window/window_key.h"

namespace kv {

// What one message of a window's keyboard or controller means to the game: key values
// for the type-ahead buffer, or one of the window's keys.
struct KeyTranslation {
  std::vector<std::string> keys;
  WindowKey window_key = WindowKey::none;
  // The window's own key pressed (its name in kOwnWindowKeys), held or not, so that the
  // player's key table can move it; empty for any other press.
  std::string_view own_key;
  bool repeat = false;  // the key was already down
  bool operator==(const KeyTranslation&) const = default;
};

// The keys whose press gives the game something by itself, whatever the keyboard's
// layout: each window maps its own key codes onto these. Printable characters come
// from the window's text instead (see text_reaches_game).
enum class PressedKey {
  other,
  enter,
  backspace,
  escape,
  tab,
  space,
  letter,
  digit,  // of the row above the letters
  up,
  down,
  left,
  right,
  home,
  end,
  page_up,
  page_down,
  insert,
  del,
  function,  // F1 to F12
  pause,
};

struct KeyPress {
  PressedKey key = PressedKey::other;
  int number = 0;  // letter: 0 for A to 25 for Z; digit: 0 to 9; function: 1 to 12
  bool ctrl = false;
  bool alt = false;
  bool repeat = false;  // the key was already down
};

// A press as the PC's keyboard gave it: Enter, Backspace, Escape and Tab their control
// characters, Ctrl with a letter its control code and Ctrl+Space a space, the cursor
// keys and F1 to F8 their extended values; F11 and Alt+Enter switch the full screen,
// Pause and F10 pause, F9 mutes, F12 takes a screenshot (a held window key acts
// once). With Alt alone the control characters give nothing, a letter or a digit its
// extended value (Alt+Q "\0\x10", Alt+1 "\0\x78"), the space bar a space, and Alt+F4
// nothing: it is the window's, which the system closes.
KeyTranslation translate_press(const KeyPress& press);

// Whether a character the window typed reaches the game with these modifiers held: not
// with Ctrl or Alt alone (the PC gave Ctrl with a digit nothing, and Alt with a letter or
// digit an extended value, which its press gives), and so with Ctrl+Space or Alt+Space
// only its press's space; with both, a layout's third level (AltGr), it does.
bool text_reaches_game(bool ctrl, bool alt);

}  // namespace kv

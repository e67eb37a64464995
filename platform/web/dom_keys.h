#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/window/key_press.h"

namespace kv {

// A key press as the page sees it: the DOM's key value ("a", "A", "ArrowLeft",
// "Enter", ...) and the modifiers.
struct DomKeyPress {
  std::string_view key;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  bool repeat = false;
};

// What one key press means to the game: key values for the type-ahead buffer, or one
// of the page's own keys, which are the window's (window_key.h) and never reach the
// type-ahead buffer. `taken` says the page should not also act on the press
// (scrolling for the arrows and space, going back for Backspace, the browser's own
// use of the function keys); keys the game has no use for stay the browser's: F1 to
// F8 give their values, but are not taken, and reach the game only when the player's
// key table moves them.
struct DomKeyMeaning {
  KeyTranslation translation;
  bool taken = false;
};

// Printable characters come as typed (case, shifted symbols and the keyboard layout
// are the browser's), in the PC's character set; the arrows and the editing keys give
// the PC's extended values. The keypad's digits come as digits with Num Lock on and as
// the arrow and editing keys with it off, as the browser reports them. F11 and
// Alt+Enter switch the full screen, Pause and F10 pause, F9 mutes and F12 takes a
// picture of the screen; a held one acts once.
DomKeyMeaning dom_key_meaning(const DomKeyPress& press);

// What the page's controls ask besides keys: a weapon step, or the end of the game.
enum class PageControl { none, weapon_down, weapon_up, quit };

// The digit key (1 to 7) that picks the weapon `step` (-1 or +1) from the game's own
// `digit` (1 to 7), staying within the seven.
std::string weapon_step_key(int digit, int step);

}  // namespace kv

#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// What one key press means to the game: key values for the type-ahead buffer, or the
// fullscreen toggle (which never reaches the buffer). `taken` says the page should not
// also act on the press (scrolling for the arrows and space, going back for
// Backspace); keys the game has no use for stay the browser's.
struct DomKeyMeaning {
  std::vector<std::string> keys;
  bool toggle_fullscreen = false;
  bool taken = false;
};

// Printable characters come as typed (case, shifted symbols and the keyboard layout
// are the browser's), in the PC's character set; the arrows and the editing keys give
// the PC's extended values. The keypad's digits come as digits with Num Lock on and as
// the arrow and editing keys with it off, as the browser reports them. F11 and
// Alt+Enter switch the full screen.
DomKeyMeaning dom_key_meaning(const DomKeyPress& press);

}  // namespace kv

#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/window/window_key.h"

namespace kv {

// What one keyboard message means: key values for the type-ahead buffer, or one of
// the window's own keys.
struct Win32Key {
  std::vector<std::string> keys;
  WindowKey window_key = WindowKey::none;
};

// The keyboard's messages as the game's keys. Printable characters come from WM_CHAR
// (so case, shifted symbols and the layout come out as typed); key presses give the
// control characters (Enter, Backspace, Escape, Tab, Ctrl with a letter), the PC's
// extended values (arrows, Home ... Del, F1 to F8) and the window's keys. Windows itself turns the
// keypad's keys into digits with Num Lock on and into the cursor keys with it off.
class Win32Keys {
 public:
  // One message of the window; messages that are not the keyboard's give nothing.
  Win32Key translate(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  wchar_t high_surrogate_ = 0;  // the first half of a character beyond 16 bits
};

}  // namespace kv

#pragma once

#include "platform/window/key_press.h"

namespace kv {

// The Windows keyboard's virtual key codes the game's keys come from (the values of
// windows.h's VK_ names, which the window checks them against), so that the keys'
// translation builds and is tested on every system.
namespace vk {
inline constexpr unsigned back = 0x08, tab = 0x09, enter = 0x0D, pause = 0x13, escape = 0x1B,
                          space = 0x20, page_up = 0x21, page_down = 0x22, end = 0x23, home = 0x24,
                          left = 0x25, up = 0x26, right = 0x27, down = 0x28, insert = 0x2D,
                          del = 0x2E, f1 = 0x70, f12 = 0x7B;
}  // namespace vk

// One keyboard message of the window, as the window saw it come.
struct Win32KeyMessage {
  enum class Kind {
    key_down,   // WM_KEYDOWN or WM_SYSKEYDOWN: `code` is the virtual key
    character,  // WM_CHAR: `code` is one UTF-16 unit of the typed text
  };
  Kind kind = Kind::key_down;
  unsigned code = 0;
  bool repeat = false;  // the key was already down
  bool ctrl = false;    // held as the message came
  bool alt = false;
};

// The keyboard's messages as the game's keys. Printable characters come from WM_CHAR
// (so case, shifted symbols and the layout come out as typed); key presses give the
// control characters, the PC's extended values and the window's keys (translate_press).
// Windows itself turns the keypad's keys into digits with Num Lock on and into the
// cursor keys with it off.
class Win32Keys {
 public:
  KeyTranslation translate(const Win32KeyMessage& message);

 private:
  char16_t high_surrogate_ = 0;  // the first half of a character beyond 16 bits
};

}  // namespace kv

/*
 * Turns keyboard messages into the game's keys by two routes: a key press is described as a
 * KeyPress for translate_press(), while typed text is put together from UTF-16 units and looked up
 * in code page 437. A character may span two messages, so one Win32Keys must be given them in the
 * order they came.
 */
#include "platform/win32/win32_keys.h"

#include "platform/cp437.h"

namespace kv {

namespace {

PressedKey pressed_key(unsigned code) {
  switch (code) {
    case vk::enter:
      return PressedKey::enter;
    case vk::back:
      return PressedKey::backspace;
    case vk::escape:
      return PressedKey::escape;
    case vk::tab:
      return PressedKey::tab;
    case vk::space:
      return PressedKey::space;
    case vk::up:
      return PressedKey::up;
    case vk::down:
      return PressedKey::down;
    case vk::left:
      return PressedKey::left;
    case vk::right:
      return PressedKey::right;
    case vk::home:
      return PressedKey::home;
    case vk::end:
      return PressedKey::end;
    case vk::page_up:
      return PressedKey::page_up;
    case vk::page_down:
      return PressedKey::page_down;
    case vk::insert:
      return PressedKey::insert;
    case vk::del:
      return PressedKey::del;
    case vk::pause:
      return PressedKey::pause;
    default:
      // Letters and digits have their ASCII codes as virtual keys, letters as capitals whatever
      // Shift says.
      if (code >= vk::f1 && code <= vk::f12) return PressedKey::function;
      if (code >= 'A' && code <= 'Z') return PressedKey::letter;
      if (code >= '0' && code <= '9') return PressedKey::digit;
      return PressedKey::other;
  }
}

KeyPress press_of(const Win32KeyMessage& message) {
  KeyPress press;
  press.key = pressed_key(message.code);
  // Function keys count from 1, letters and digits from 0: code 0x74 gives 5, 'C' gives 2.
  if (press.key == PressedKey::function) press.number = static_cast<int>(message.code - vk::f1 + 1);
  if (press.key == PressedKey::letter) press.number = static_cast<int>(message.code - 'A');
  if (press.key == PressedKey::digit) press.number = static_cast<int>(message.code - '0');
  press.ctrl = message.ctrl;
  press.alt = message.alt;
  press.repeat = message.repeat;
  return press;
}

}  // namespace

KeyTranslation Win32Keys::translate(const Win32KeyMessage& message) {
  if (message.kind == Win32KeyMessage::Kind::key_down) return translate_press(press_of(message));
  KeyTranslation out;
  out.repeat = message.repeat;
  const auto unit = static_cast<char16_t>(message.code);
  if (unit >= 0xD800 && unit < 0xDC00) {
    // Nothing can be looked up until the second half comes, so this message gives no key.
    high_surrogate_ = unit;
    return out;
  }
  char32_t c = unit;
  if (unit >= 0xDC00 && unit < 0xE000) {
    if (!high_surrogate_) return out;
    // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    c = 0x10000 + ((static_cast<char32_t>(high_surrogate_) - 0xD800) << 10) + (unit - 0xDC00);
  }
  // Cleared after a whole character too, so that a stray first half never joins a second half
  // typed later.
  high_surrogate_ = 0;
  // Control characters come from the key press; Ctrl or Alt alone type nothing.
  if (c < U' ' || c == 0x7F || !text_reaches_game(message.ctrl, message.alt)) return out;
  // A character the code page lacks gives no key.
  if (const auto code = cp437_code(c)) out.keys.emplace_back(1, *code);
  return out;
}

}  // namespace kv

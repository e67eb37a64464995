#include "platform/win32/win32_keys.h"

#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/win32/known_folder.h"

namespace kv {

namespace {

// Keys that give the character 0 followed by their scan code.
char extended_scan(WPARAM key) {
  switch (key) {
    case VK_UP:
      return 'H';
    case VK_DOWN:
      return 'P';
    case VK_LEFT:
      return 'K';
    case VK_RIGHT:
      return 'M';
    case VK_HOME:
      return 'G';
    case VK_END:
      return 'O';
    case VK_PRIOR:
      return 'I';
    case VK_NEXT:
      return 'Q';
    case VK_INSERT:
      return 'R';
    case VK_DELETE:
      return 'S';
    default:
      if (key >= VK_F1 && key <= VK_F8) return static_cast<char>(';' + (key - VK_F1));
      return 0;
  }
}

// Keys that give one control character (the characters Windows would make of them
// are left out of WM_CHAR, so each comes once whatever the keyboard layout does).
char control_character(WPARAM key) {
  switch (key) {
    case VK_RETURN:
      return '\r';
    case VK_BACK:
      return '\b';
    case VK_ESCAPE:
      return '\x1b';
    case VK_TAB:
      return '\t';
    default:
      break;
  }
  // Ctrl with a letter gives its control code, as on the PC.
  const bool ctrl_only = (GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_MENU) & 0x8000);
  if (ctrl_only && key >= 'A' && key <= 'Z') return static_cast<char>(key - 'A' + 1);
  return 0;
}

WindowKey window_key(WPARAM key, bool alt) {
  switch (key) {
    case VK_F11:
      return WindowKey::fullscreen;
    case VK_RETURN:
      return alt ? WindowKey::fullscreen : WindowKey::none;
    case VK_PAUSE:
    case VK_F10:
      return WindowKey::pause;
    case VK_F9:
      return WindowKey::mute;
    case VK_F12:
      return WindowKey::screenshot;
    default:
      return WindowKey::none;
  }
}

constexpr LPARAM kWasDown = 1 << 30;  // the key was already down: a repeat
constexpr LPARAM kAltDown = 1 << 29;  // Alt is held

}  // namespace

Win32Key Win32Keys::translate(UINT message, WPARAM wparam, LPARAM lparam) {
  Win32Key out;
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (const WindowKey w = window_key(wparam, (lparam & kAltDown) != 0); w != WindowKey::none) {
        if (!(lparam & kWasDown)) out.window_key = w;  // a held key acts once
      } else if (const char scan = extended_scan(wparam)) {
        out.keys.push_back(extended_key(scan));
      } else if (const char c = control_character(wparam); c && message == WM_KEYDOWN) {
        out.keys.emplace_back(1, c);
      }
      break;
    case WM_CHAR: {
      const auto unit = static_cast<wchar_t>(wparam);
      if (unit >= 0xD800 && unit < 0xDC00) {
        high_surrogate_ = unit;
        break;
      }
      wchar_t text[2] = {unit, 0};
      int length = 1;
      if (unit >= 0xDC00 && unit < 0xE000 && high_surrogate_) {
        text[0] = high_surrogate_;
        text[1] = unit;
        length = 2;
      }
      high_surrogate_ = 0;
      if (length == 1 && (unit < L' ' || unit == 0x7F)) break;  // made from the key press
      for (const char c : utf8_to_cp437(utf8_from_wide(text, length))) out.keys.emplace_back(1, c);
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace kv

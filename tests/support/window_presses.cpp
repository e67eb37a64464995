#include "tests/support/window_presses.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/sdl_keys.h"

namespace kv {

namespace {

bool is_letter(char c) {
  return c >= 'a' && c <= 'z';
}

bool with_alt(Held held) {
  return held == Held::alt || held == Held::alt_shift;
}

// A letter in capitals with Shift or Caps Lock; a digit, the space as they are (the
// table holds no shifted digit, which the layout decides).
char typed(const Key& key, Held held) {
  const bool upper = held == Held::shift || held == Held::caps_lock || held == Held::alt_shift;
  return upper && is_letter(key.plain) ? static_cast<char>(key.plain - 32) : key.plain;
}

Uint16 sdl_mod(Held held) {
  switch (held) {
    case Held::shift:
      return KMOD_LSHIFT;
    case Held::caps_lock:
      return KMOD_CAPS;
    case Held::ctrl:
      return KMOD_LCTRL;
    case Held::alt:
      return KMOD_LALT;
    case Held::alt_shift:
      return KMOD_LALT | KMOD_LSHIFT;
    case Held::nothing:
      break;
  }
  return 0;
}

// The text X11 types through SDL: Ctrl with a letter or the space bar makes a control
// character, which SDL's text input drops; anything else types as it is.
std::string x11_text(const Key& key, Held held) {
  if (!key.plain || (held == Held::ctrl && (is_letter(key.plain) || key.plain == ' '))) return "";
  return std::string(1, typed(key, held));
}

// What Windows sends as WM_CHAR: Ctrl with a letter its control code, Ctrl+Space a
// space, Ctrl with a digit nothing; with Alt the character comes as WM_SYSCHAR instead.
std::vector<char16_t> windows_chars(const Key& key, Held held) {
  if (!key.plain || with_alt(held)) return {};
  if (held == Held::ctrl) {
    if (is_letter(key.plain)) return {static_cast<char16_t>(key.plain - 'a' + 1)};
    if (key.plain == ' ') return {u' '};
    return {};
  }
  return {static_cast<char16_t>(typed(key, held))};
}

}  // namespace

KeyTranslation through_sdl(const Key& key, Held held) {
  SdlKeys keys;
  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.keysym.scancode = key.scancode;
  press.key.keysym.sym = key.sym;
  press.key.keysym.mod = sdl_mod(held);
  KeyTranslation all = keys.translate(press, false);
  if (const std::string text = x11_text(key, held); !text.empty()) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strncpy(typed.text.text, text.c_str(), sizeof typed.text.text - 1);
    for (const std::string& k : keys.translate(typed, false).keys) all.keys.push_back(k);
  }
  return all;
}

KeyTranslation through_windows(const Key& key, Held held) {
  Win32Keys keys;
  Win32KeyMessage m;
  m.code = key.vk;
  m.ctrl = held == Held::ctrl;
  m.alt = with_alt(held);
  KeyTranslation all = keys.translate(m);
  for (const char16_t unit : windows_chars(key, held)) {
    m.kind = Win32KeyMessage::Kind::character;
    m.code = unit;
    for (const std::string& k : keys.translate(m).keys) all.keys.push_back(k);
  }
  return all;
}

}  // namespace kv

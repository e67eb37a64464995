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

// The text X11 types through SDL: Ctrl with a letter or the space bar makes a control
// character, which SDL's text input drops; anything else types as it is.
std::string x11_text(const Key& key, Held held) {
  if (!key.plain || (held == Held::ctrl && (is_letter(key.plain) || key.plain == ' '))) return "";
  return std::string(1, key.plain);
}

// What Windows sends as WM_CHAR: Ctrl with a letter its control code, Ctrl+Space a
// space, Ctrl with a digit nothing; with Alt the character comes as WM_SYSCHAR instead.
std::vector<char16_t> windows_chars(const Key& key, Held held) {
  if (!key.plain || held == Held::alt) return {};
  if (held == Held::ctrl) {
    if (is_letter(key.plain)) return {static_cast<char16_t>(key.plain - 'a' + 1)};
    if (key.plain == ' ') return {u' '};
    return {};
  }
  return {static_cast<char16_t>(key.plain)};
}

}  // namespace

KeyTranslation through_sdl(const Key& key, Held held) {
  SdlKeys keys;
  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.keysym.scancode = key.scancode;
  press.key.keysym.sym = key.sym;
  press.key.keysym.mod = held == Held::ctrl ? KMOD_LCTRL : held == Held::alt ? KMOD_LALT : 0;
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
  m.alt = held == Held::alt;
  KeyTranslation all = keys.translate(m);
  for (const char16_t unit : windows_chars(key, held)) {
    m.kind = Win32KeyMessage::Kind::character;
    m.code = unit;
    for (const std::string& k : keys.translate(m).keys) all.keys.push_back(k);
  }
  return all;
}

}  // namespace kv

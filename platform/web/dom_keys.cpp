#include "platform/web/dom_keys.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace kv {

namespace {

// The keys that give the character 0 followed by their scan code.
constexpr std::array<std::pair<std::string_view, char>, 10> kExtendedKeys{{
    {"ArrowUp", 'H'},
    {"ArrowDown", 'P'},
    {"ArrowLeft", 'K'},
    {"ArrowRight", 'M'},
    {"Home", 'G'},
    {"End", 'O'},
    {"PageUp", 'I'},
    {"PageDown", 'Q'},
    {"Insert", 'R'},
    {"Delete", 'S'},
}};

// The keys that give one control character.
constexpr std::array<std::pair<std::string_view, char>, 3> kControlKeys{{
    {"Enter", '\r'},
    {"Backspace", '\b'},
    {"Escape", '\x1b'},
}};

// The page's own keys, by the names the key table gives them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPageKeys{{
    {"F11", "f11"},
    {"Pause", "pause"},
    {"F10", "f10"},
    {"F9", "f9"},
    {"F12", "f12"},
}};

// F1 to F8: the PC's extended value, or 0 for another key.
char function_scan(std::string_view key) {
  if (key.size() != 2 || key[0] != 'F' || key[1] < '1' || key[1] > '8') return 0;
  return static_cast<char>(';' + (key[1] - '1'));
}

template <typename Value, std::size_t N>
Value lookup(const std::array<std::pair<std::string_view, Value>, N>& table, std::string_view key) {
  for (const auto& [name, value] : table)
    if (name == key) return value;
  return Value{};
}

// One character as the DOM names it: a single code point in UTF-8.
bool single_character(std::string_view key) {
  if (key.empty()) return false;
  const auto lead = static_cast<unsigned char>(key[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return key.size() == length;
}

}  // namespace

DomKeyMeaning dom_key_meaning(const DomKeyPress& press) {
  DomKeyMeaning out;
  KeyTranslation& t = out.translation;
  t.repeat = press.repeat;
  const std::string_view own =
      press.key == "Enter" && press.alt ? "alt-enter" : lookup(kPageKeys, press.key);
  if (const NamedWindowKey* page_key = named_window_key(kOwnWindowKeys, own)) {
    t.own_key = page_key->name;
    if (!press.repeat) t.window_key = page_key->key;  // a held key acts once
    out.taken = true;
    return out;
  }
  // Shortcuts of the browser and the desktop (Ctrl+R, Alt+Tab, ...) stay theirs.
  if (press.meta || (press.ctrl && !press.alt)) return out;
  if (const char scan = lookup(kExtendedKeys, press.key)) {
    t.keys.push_back(extended_key(scan));
  } else if (const char c = lookup(kControlKeys, press.key)) {
    t.keys.emplace_back(1, c);
  } else if (single_character(press.key)) {
    // Ctrl+Alt is AltGr on some layouts: the character it typed counts.
    for (const char c : utf8_to_cp437(press.key)) t.keys.emplace_back(1, c);
  } else if (const char scan = function_scan(press.key)) {
    t.keys.push_back(extended_key(scan));
    return out;
  } else {
    return out;
  }
  out.taken = true;
  return out;
}

std::string weapon_step_key(int digit, int step) {
  constexpr int kLastWeapon = 7;
  return std::string(1, static_cast<char>('0' + std::clamp(digit + step, 1, kLastWeapon)));
}

}  // namespace kv

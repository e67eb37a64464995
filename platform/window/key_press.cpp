#include "platform/window/key_press.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/keyboard.h"

namespace kv {

namespace {

// The scan code after the character 0 of a key's extended value; 0: none.
char extended_scan(const KeyPress& press) {
  switch (press.key) {
    case PressedKey::up:
      return 'H';
    case PressedKey::down:
      return 'P';
    case PressedKey::left:
      return 'K';
    case PressedKey::right:
      return 'M';
    case PressedKey::home:
      return 'G';
    case PressedKey::end:
      return 'O';
    case PressedKey::page_up:
      return 'I';
    case PressedKey::page_down:
      return 'Q';
    case PressedKey::insert:
      return 'R';
    case PressedKey::del:
      return 'S';
    case PressedKey::function:
      return press.number >= 1 && press.number <= 8 ? static_cast<char>(';' + press.number - 1) : 0;
    default:
      return 0;
  }
}

// The PC's scan codes of the letters A to Z, which Alt with a letter gave after the 0.
constexpr char kLetterScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                   0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                   0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// Alt with 1 to 9 gave 0x78 to 0x80 after the 0, Alt with 0 gave 0x81.
constexpr int kAltOne = 0x78;

// What Alt alone with the key gives, where the PC gave something of its own; nothing
// else of the key then goes to the game.
std::optional<std::vector<std::string>> with_alt(const KeyPress& press) {
  if (!press.alt || press.ctrl) return std::nullopt;
  switch (press.key) {
    case PressedKey::letter:
      if (press.number < 0 || press.number >= 26) return std::nullopt;
      return std::vector<std::string>{extended_key(kLetterScans[press.number])};
    case PressedKey::digit:
      if (press.number < 0 || press.number > 9) return std::nullopt;
      return std::vector<std::string>{
          extended_key(static_cast<char>(kAltOne + (press.number + 9) % 10))};
    case PressedKey::space:
      return std::vector<std::string>{" "};
    case PressedKey::function:
      if (press.number == 4) return std::vector<std::string>{};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

char control_character(const KeyPress& press) {
  if (press.alt && !press.ctrl) return 0;
  switch (press.key) {
    case PressedKey::enter:
      return '\r';
    case PressedKey::backspace:
      return '\b';
    case PressedKey::escape:
      return '\x1b';
    case PressedKey::tab:
      return '\t';
    default:
      break;
  }
  if (!press.ctrl || press.alt) return 0;  // Ctrl+Alt is a layout's third level
  if (press.key == PressedKey::space) return ' ';
  if (press.key == PressedKey::letter && press.number >= 0 && press.number < 26)
    return static_cast<char>(press.number + 1);
  return 0;
}

// The window's own key the press is, by its name; nothing when it is none.
const NamedWindowKey* own_key(const KeyPress& press) {
  switch (press.key) {
    case PressedKey::enter:
      return press.alt ? named_window_key(kOwnWindowKeys, "alt-enter") : nullptr;
    case PressedKey::pause:
      return named_window_key(kOwnWindowKeys, "pause");
    case PressedKey::function:
      return named_window_key(kOwnWindowKeys, "f" + std::to_string(press.number));
    default:
      return nullptr;
  }
}

}  // namespace

KeyTranslation translate_press(const KeyPress& press) {
  KeyTranslation out;
  out.repeat = press.repeat;
  if (const NamedWindowKey* own = own_key(press)) {
    out.own_key = own->name;
    if (!press.repeat) out.window_key = own->key;
  } else if (std::optional<std::vector<std::string>> keys = with_alt(press)) {
    out.keys = std::move(*keys);
  } else if (const char scan = extended_scan(press)) {
    out.keys.push_back(extended_key(scan));
  } else if (const char c = control_character(press)) {
    out.keys.emplace_back(1, c);
  }
  return out;
}

bool text_reaches_game(bool ctrl, bool alt) {
  return ctrl == alt;
}

}  // namespace kv

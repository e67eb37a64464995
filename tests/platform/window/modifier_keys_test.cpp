// The same presses with Shift, Caps Lock, Ctrl, Alt and Alt+Shift give the same keys on
// the Linux window and on the Windows one, as on the PC: each press goes to both windows'
// translations as their systems deliver it (SDL's key press and text input under X11; Windows'
// WM_KEYDOWN or WM_SYSKEYDOWN and WM_CHAR).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/sdl_keys.h"
#include "platform/win32/win32_keys.h"

namespace kv {
namespace {

struct Key {
  SDL_Scancode scancode;
  SDL_Keycode sym;
  unsigned vk;
  char plain;  // what the key types alone (0: nothing)
};

constexpr Key kQ{SDL_SCANCODE_Q, SDLK_q, 'Q', 'q'};
constexpr Key kS{SDL_SCANCODE_S, SDLK_s, 'S', 's'};
constexpr Key k1{SDL_SCANCODE_1, SDLK_1, '1', '1'};
constexpr Key k0{SDL_SCANCODE_0, SDLK_0, '0', '0'};
constexpr Key kSpace{SDL_SCANCODE_SPACE, SDLK_SPACE, vk::space, ' '};
constexpr Key kEnter{SDL_SCANCODE_RETURN, SDLK_RETURN, vk::enter, 0};
constexpr Key kBackspace{SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, vk::back, 0};
constexpr Key kLeft{SDL_SCANCODE_LEFT, SDLK_LEFT, vk::left, 0};
constexpr Key kF10{SDL_SCANCODE_F10, SDLK_F10, vk::f1 + 9, 0};
constexpr Key kF4{SDL_SCANCODE_F4, SDLK_F4, vk::f1 + 3, 0};

enum class Held { nothing, shift, caps_lock, ctrl, alt, alt_shift };

bool with_alt(Held held) {
  return held == Held::alt || held == Held::alt_shift;
}

// A letter in capitals with Shift or Caps Lock; a digit, the space as they are (the
// table holds no shifted digit, which the layout decides).
char typed(const Key& key, Held held) {
  const bool upper = held == Held::shift || held == Held::caps_lock || held == Held::alt_shift;
  return upper && key.plain >= 'a' && key.plain <= 'z' ? static_cast<char>(key.plain - 32)
                                                       : key.plain;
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

struct Case {
  const char* what;
  Key key;
  Held held;
  std::vector<std::string> keys;
  WindowKey window_key = WindowKey::none;
};

bool is_letter(char c) {
  return c >= 'a' && c <= 'z';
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

class ModifierKeys : public ::testing::TestWithParam<Case> {};

TEST_P(ModifierKeys, GiveTheSameKeysOnBothWindows) {
  const Case& c = GetParam();
  const KeyTranslation linux_keys = through_sdl(c.key, c.held);
  const KeyTranslation windows_keys = through_windows(c.key, c.held);
  EXPECT_EQ(linux_keys.keys, c.keys) << c.what << " on the Linux window";
  EXPECT_EQ(linux_keys.window_key, c.window_key) << c.what << " on the Linux window";
  EXPECT_EQ(windows_keys.keys, c.keys) << c.what << " on the Windows window";
  EXPECT_EQ(windows_keys.window_key, c.window_key) << c.what << " on the Windows window";
}

const std::string kLeftKey = std::string(1, '\0') + 'K';

// The PC's extended values of Alt with Q, S, 1 and 0.
const std::string kAltQ = std::string(1, '\0') + '\x10';
const std::string kAltS = std::string(1, '\0') + '\x1f';
const std::string kAlt1 = std::string(1, '\0') + '\x78';
const std::string kAlt0 = std::string(1, '\0') + '\x81';

const Case kCases[] = {
    {"q", kQ, Held::nothing, {"q"}},
    {"Shift+Q a capital", kQ, Held::shift, {"Q"}},
    {"Q with Caps Lock a capital", kQ, Held::caps_lock, {"Q"}},
    {"Ctrl+Q its control code", kQ, Held::ctrl, {"\x11"}},
    {"Alt+Q its extended value (the game does not quit)", kQ, Held::alt, {kAltQ}},
    {"Alt+Shift+Q the same", kQ, Held::alt_shift, {kAltQ}},
    {"Alt+S its extended value (the game does not save)", kS, Held::alt, {kAltS}},
    {"1", k1, Held::nothing, {"1"}},
    {"1 with Caps Lock", k1, Held::caps_lock, {"1"}},
    {"Ctrl+1 nothing", k1, Held::ctrl, {}},
    {"Ctrl+0 nothing", k0, Held::ctrl, {}},
    {"Alt+1 its extended value", k1, Held::alt, {kAlt1}},
    {"Alt+0 its extended value", k0, Held::alt, {kAlt0}},
    {"space", kSpace, Held::nothing, {" "}},
    {"Shift+Space a space", kSpace, Held::shift, {" "}},
    {"Ctrl+Space one space", kSpace, Held::ctrl, {" "}},
    {"Alt+Space one space", kSpace, Held::alt, {" "}},
    {"Alt+Shift+Space one space", kSpace, Held::alt_shift, {" "}},
    {"Enter", kEnter, Held::nothing, {"\r"}},
    {"Ctrl+Enter", kEnter, Held::ctrl, {"\r"}},
    {"Alt+Enter the full screen", kEnter, Held::alt, {}, WindowKey::fullscreen},
    {"Ctrl+Backspace", kBackspace, Held::ctrl, {"\b"}},
    {"Alt+Backspace nothing", kBackspace, Held::alt, {}},
    {"Ctrl+Left still steers", kLeft, Held::ctrl, {kLeftKey}},
    {"Alt+Left still steers", kLeft, Held::alt, {kLeftKey}},
    {"Shift+Left still steers", kLeft, Held::shift, {kLeftKey}},
    {"F4 its extended value", kF4, Held::nothing, {std::string(1, '\0') + '>'}},
    {"Alt+F4 the window's alone", kF4, Held::alt, {}},
    {"F10 pauses", kF10, Held::nothing, {}, WindowKey::pause},
    {"Alt+F10 pauses too", kF10, Held::alt, {}, WindowKey::pause},
};

INSTANTIATE_TEST_SUITE_P(Table, ModifierKeys, ::testing::ValuesIn(kCases));

// A character beyond 16 bits comes in two WM_CHAR units and gives nothing (the PC had
// none); the letter typed after it still comes.
TEST(WindowsCharacters, ASurrogatePairGivesNothingAndTheNextLetterComes) {
  Win32Keys keys;
  Win32KeyMessage m;
  m.kind = Win32KeyMessage::Kind::character;
  std::vector<std::string> got;
  for (const char16_t unit : {char16_t{0xD83D}, char16_t{0xDE00}, char16_t{u'\u00e9'}}) {
    m.code = unit;
    for (const std::string& k : keys.translate(m).keys) got.push_back(k);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"\x82"}));
}

}  // namespace
}  // namespace kv

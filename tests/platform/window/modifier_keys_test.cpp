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
#include "tests/support/window_presses.h"

namespace kv {
namespace {

struct Case {
  const char* what;
  Key key;
  Held held;
  std::vector<std::string> keys;
  WindowKey window_key = WindowKey::none;
};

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

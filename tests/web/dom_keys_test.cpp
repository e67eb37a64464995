// What the player's keys in the browser put into the type-ahead buffer.
#include "platform/web/dom_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "tests/support/test_names.h"

namespace kv {
namespace {

// One row of the table: a browser key press and the three results it must give. Rows fill it by
// position, so a new field belongs at the end with a default, or every row has to change.
struct Case {
  const char* what;
  DomKeyPress press;
  // Empty when the press types nothing, which is separate from whether it is taken: the character
  // the PC lacks gives no key yet is taken.
  std::vector<std::string> keys;
  // False leaves the press to the browser or page, even where a key value is still expected, as
  // for F5.
  bool taken;
  // Defaulted so that rows for ordinary keys can leave it out; those rows then also check that no
  // window action is asked for.
  WindowKey page_key = WindowKey::none;
};

class DomKeys : public ::testing::TestWithParam<Case> {};

TEST_P(DomKeys, GiveTheKeyValuesThePcGave) {
  const Case& c = GetParam();
  const DomKeyMeaning m = dom_key_meaning(c.press);
  // EXPECT rather than ASSERT, so one bad row reports all of its mismatches at once.
  EXPECT_EQ(m.translation.keys, c.keys) << c.what;
  EXPECT_EQ(m.taken, c.taken) << c.what;
  EXPECT_EQ(m.translation.window_key, c.page_key) << c.what;
}

// Modifiers and repeat are named only where they matter. Keys come in as UTF-8 and are expected in
// the PC's single-byte set: the two bytes C3 A9 must become the one byte 82. A held arrow still
// gives its key, while a held F11 or F10 is taken but gives no window action.
const Case kCases[] = {
    {"a letter keeps its case", {.key = "n"}, {"n"}, true},
    {"a capital", {.key = "Q"}, {"Q"}, true},
    {"space fires", {.key = " "}, {" "}, true},
    {"the backslash", {.key = "\\"}, {"\\"}, true},
    {"the left arrow", {.key = "ArrowLeft"}, {kKeyLeft}, true},
    {"the right arrow", {.key = "ArrowRight"}, {kKeyRight}, true},
    {"the up arrow", {.key = "ArrowUp"}, {kKeyUp}, true},
    {"the down arrow", {.key = "ArrowDown"}, {kKeyDown}, true},
    {"Delete", {.key = "Delete"}, {extended_key('S')}, true},
    {"Enter ends a line", {.key = "Enter"}, {"\r"}, true},
    {"Backspace", {.key = "Backspace"}, {"\b"}, true},
    {"Escape", {.key = "Escape"}, {"\x1b"}, true},
    // The browser reports the keypad's 8 as "8" with Num Lock on, as "ArrowUp" off.
    {"the keypad's 8 with Num Lock", {.key = "8"}, {"8"}, true},
    {"a held key repeats", {.key = "ArrowLeft", .repeat = true}, {kKeyLeft}, true},
    {"a letter with an accent, in the PC's set", {.key = "\xC3\xA9"}, {"\x82"}, true},
    {"the pound sign", {.key = "\xC2\xA3"}, {"\x9C"}, true},
    {"a character the PC lacks", {.key = "\xE2\x82\xAC"}, {}, true},
    {"AltGr's character", {.key = "@", .ctrl = true, .alt = true}, {"@"}, true},
    {"F11", {.key = "F11"}, {}, true, WindowKey::fullscreen},
    {"Alt+Enter", {.key = "Enter", .alt = true}, {}, true, WindowKey::fullscreen},
    {"a held F11 switches once", {.key = "F11", .repeat = true}, {}, true},
    {"Pause", {.key = "Pause"}, {}, true, WindowKey::pause},
    {"F10 pauses too", {.key = "F10"}, {}, true, WindowKey::pause},
    {"a held F10 pauses once", {.key = "F10", .repeat = true}, {}, true},
    {"F9 mutes", {.key = "F9"}, {}, true, WindowKey::mute},
    {"F12 takes a picture", {.key = "F12"}, {}, true, WindowKey::screenshot},
    {"Ctrl+R stays the browser's", {.key = "r", .ctrl = true}, {}, false},
    {"a shortcut with the system key", {.key = "c", .meta = true}, {}, false},
    {"Tab stays the page's", {.key = "Tab"}, {}, false},
    {"F5 stays the browser's, its value for a key table",
     {.key = "F5"},
     {extended_key('?')},
     false},
    {"Shift alone", {.key = "Shift"}, {}, false},
    {"a dead key", {.key = "Dead"}, {}, false},
};

// The last argument names each test from its row; GoogleTest needs those names to be unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(Table, DomKeys, ::testing::ValuesIn(kCases), test::NamedByWhat{});

// The controls' weapon buttons step from the game's own weapon key and stop at the
// first and the seventh.
TEST(WeaponStep, StepsFromTheGamesWeaponWithinTheSeven) {
  struct Step {
    int digit;
    int step;
    const char* key;
  };
  // Both ends are tried: 6 up gives 7, but 7 up stays 7 instead of reaching 8, and 1 down stays 1
  // instead of reaching 0.
  for (const Step& s : {Step{6, +1, "7"}, Step{6, -1, "5"}, Step{7, +1, "7"}, Step{1, -1, "1"},
                        Step{1, +1, "2"}, Step{4, -1, "3"}})
    EXPECT_EQ(weapon_step_key(s.digit, s.step), s.key) << "key " << s.digit << " step " << s.step;
}

}  // namespace
}  // namespace kv

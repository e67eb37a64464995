// The window's keys screen: choosing an action and pressing the key wanted for it
// writes the table's lines; a key taken from another action is said, an action left
// with no key marked, and the defaults come back.
#include "platform/window/keys_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace kv {
namespace {

KeyTranslation key(const std::string& value) {
  KeyTranslation t;
  t.keys = {value};
  return t;
}

KeyTranslation own(std::string_view name) {
  KeyTranslation t;
  t.own_key = name;
  return t;
}

const KeyTranslation kUp = key(kKeyUp), kDown = key(kKeyDown), kEnter = key("\r"),
                     kEscape = key("\x1b");

// The screen, with the action chosen followed.
struct Screen {
  KeysScreen screen;
  int at = 0;
};

// To action `to` (counted from the first) with Up or Down, Enter, and the key wanted.
void change(Screen& s, int to, const KeyTranslation& wanted) {
  for (; s.at < to; ++s.at) s.screen.press(kDown);
  for (; s.at > to; --s.at) s.screen.press(kUp);
  KeysScreen& screen = s.screen;
  screen.press(kEnter);
  EXPECT_NE(screen.text().find("press the key you want"), std::string::npos);
  screen.press(wanted);
}

bool shows(const KeysScreen& screen, const std::string& line) {
  return screen.text().find(line) != std::string::npos;
}

TEST(KeysScreen, ALeftHandTableIsPressedInAndWrittenAsKeyLines) {
  Screen s{KeysScreen({{true, "x", "s"}})};
  change(s, 0, key("a"));   // Steer left
  change(s, 5, key("x"));   // Fire
  change(s, 6, own("f2"));  // Save
  change(s, 3, key("s"));   // Slower: s no longer saves
  const KeysScreen& screen = s.screen;
  EXPECT_TRUE(shows(screen, "  Steer left        left, a\n")) << screen.text();
  EXPECT_TRUE(shows(screen, "  Fire              space, x\n")) << screen.text();
  EXPECT_TRUE(shows(screen, "  Save              f2\n")) << screen.text();
  EXPECT_TRUE(shows(screen, "> Slower            down, s\n")) << screen.text();
  EXPECT_TRUE(shows(screen, "s no longer gives Save.")) << screen.text();
  EXPECT_EQ(screen.rules(), (std::vector<KeyRule>{{true, "x", "s"},
                                                  {false, "a", "left"},
                                                  {false, "x", "space"},
                                                  {false, "f2", "s"},
                                                  {false, "s", "down"}}));
  EXPECT_FALSE(s.screen.press(kEscape)) << "Escape ends the screen";
}

TEST(KeysScreen, AKeyTakenFromAnotherActionIsSaidAndAnActionWithoutKeysMarked) {
  Screen s{KeysScreen({})};
  change(s, 6, key("q"));  // Save on q: Quit has no key left
  const KeysScreen& screen = s.screen;
  EXPECT_TRUE(shows(screen, "q no longer gives Quit.")) << screen.text();
  EXPECT_TRUE(shows(screen, "  Quit              (no key!)")) << screen.text();
  EXPECT_TRUE(shows(screen, "  Load              l\n")) << screen.text();
}

TEST(KeysScreen, EscapeWhileAskedKeepsTheKeysAndDeleteAndDGiveTheDefaultsBack) {
  Screen s{KeysScreen({{false, "a", "left"}, {false, "m", "mute"}})};
  change(s, 0, kEscape);
  KeysScreen& screen = s.screen;
  EXPECT_EQ(screen.rules().size(), 2u);
  screen.press(key(extended_key('S')));  // Delete, on Steer left
  EXPECT_EQ(screen.rules(), (std::vector<KeyRule>{{false, "m", "mute"}}));
  EXPECT_TRUE(shows(screen, "  Sound off, on     f9, m")) << screen.text();
  screen.press(key("D"));
  EXPECT_TRUE(screen.rules().empty());
}

}  // namespace
}  // namespace kv

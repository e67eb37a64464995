// The player's key table: its rules as written on the command line, in the settings
// file and the page's storage, and what it makes of the same presses on the Linux
// window, the Windows one and the page.
#include "platform/window/key_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/web/dom_keys.h"
#include "platform/window/pad_keys.h"
#include "tests/support/window_presses.h"

namespace kv {
namespace {

// A left-hand table, with save and load moved off the letters that steer, and the
// window's mute moved to m.
const std::vector<std::string> kLeftHand = {"x=space", "f2=s", "a=left", "d=right",  "w=up",
                                            "s=down",  "f3=l", "m=mute", "f9=space", "f11=none"};

// Every text must be one that rule_of can read, because the optional is dereferenced without a
// check. The false marks each rule as a keyboard rule rather than a controller's, and the order of
// the texts is kept because a later rule for the same key wins.
KeyTable table_of(const std::vector<std::string>& texts) {
  std::vector<KeyRule> rules;
  for (const std::string& t : texts) rules.push_back(*rule_of(t, false));
  return KeyTable(rules);
}

// One press and the single result expected of it by all three routes. A row that stops after keys
// expects no window key, since window_key falls back to none.
struct Case {
  const char* what;
  Key key;
  Held held;
  const char* dom;  // the page's name of the key
  // What the game is waiting for decides whether the table counts: under play and answer the moved
  // meaning is expected, under line the key's own letter.
  KeyWait wait;
  std::vector<std::string> keys;
  WindowKey window_key = WindowKey::none;
};

// The rows hold only against kLeftHand. A moved key adds to the ones already there: both a and the
// unlisted left arrow must give kKeyLeft. A key that had a meaning loses it when moved, so s gives
// down and no longer "s".
const Case kCases[] = {
    {"x fires", kX, Held::nothing, "x", KeyWait::play, {" "}},
    {"F2 saves", kF2, Held::nothing, "F2", KeyWait::play, {"s"}},
    {"a steers left", kA, Held::nothing, "a", KeyWait::play, {kKeyLeft}},
    {"s moved away saves no more", kS, Held::nothing, "s", KeyWait::play, {kKeyDown}},
    {"a key not in the table gives its own",
     kLeft,
     Held::nothing,
     "ArrowLeft",
     KeyWait::play,
     {kKeyLeft}},
    {"space not in the table still fires", kSpace, Held::nothing, " ", KeyWait::play, {" "}},
    {"a typed name keeps its a", kA, Held::nothing, "a", KeyWait::line, {"a"}},
    {"a typed name keeps its x", kX, Held::nothing, "x", KeyWait::line, {"x"}},
    {"a typed name keeps its s", kS, Held::nothing, "s", KeyWait::line, {"s"}},
    {"at a question the table holds", kA, Held::nothing, "a", KeyWait::answer, {kKeyLeft}},
    {"a letter moved to the window's mute",
     kM,
     Held::nothing,
     "m",
     KeyWait::play,
     {},
     WindowKey::mute},
    {"the window's F9 moved to fire", kF9, Held::nothing, "F9", KeyWait::play, {" "}},
    {"the window's F11 moved to nothing", kF11, Held::nothing, "F11", KeyWait::play, {}},
    {"Alt+Enter not moved still switches",
     kEnter,
     Held::alt,
     "Enter",
     KeyWait::play,
     {},
     WindowKey::fullscreen},
};

class KeyTables : public ::testing::TestWithParam<Case> {};

// The press goes through each front end's own translation first and the table is applied to the
// result, so one expected value can serve all three.
TEST_P(KeyTables, MoveTheSameKeysOnBothWindowsAndThePage) {
  const Case& c = GetParam();
  const KeyTable table = table_of(kLeftHand);
  const KeyTranslation on_linux = table.apply(through_sdl(c.key, c.held), c.wait);
  const KeyTranslation on_windows = table.apply(through_windows(c.key, c.held), c.wait);
  // Only Alt is passed on to the page. A row holding Shift, Ctrl or Caps Lock would reach the page
  // as the bare key and could not be compared with the two windows.
  const DomKeyMeaning dom = dom_key_meaning({.key = c.dom, .alt = c.held == Held::alt});
  const KeyTranslation on_page = table.apply(dom.translation, c.wait);
  EXPECT_EQ(on_linux.keys, c.keys) << c.what << " on the Linux window";
  EXPECT_EQ(on_linux.window_key, c.window_key) << c.what << " on the Linux window";
  EXPECT_EQ(on_windows.keys, c.keys) << c.what << " on the Windows window";
  EXPECT_EQ(on_windows.window_key, c.window_key) << c.what << " on the Windows window";
  EXPECT_EQ(on_page.keys, c.keys) << c.what << " in the page";
  EXPECT_EQ(on_page.window_key, c.window_key) << c.what << " in the page";
}

INSTANTIATE_TEST_SUITE_P(LeftHand, KeyTables, ::testing::ValuesIn(kCases));

// With repeat set, m moved to mute must give neither its letter nor the window key, or holding it
// down would switch the sound over and over. A repeat that ends in a game key still goes through,
// as F9 moved to space shows.
TEST(KeyTable, AHeldKeyMovedToAWindowKeyActsOnce) {
  const KeyTable table = table_of({"m=mute", "f9=space"});
  KeyTranslation held;
  held.keys = {"m"};
  held.repeat = true;
  const KeyTranslation moved = table.apply(held, KeyWait::play);
  EXPECT_TRUE(moved.keys.empty());
  EXPECT_EQ(moved.window_key, WindowKey::none);
  // This press carries no keys at all, only own_key, so the rule for f9 has to be found by that
  // name.
  KeyTranslation f9_held;
  f9_held.own_key = "f9";
  f9_held.repeat = true;
  EXPECT_EQ(table.apply(f9_held, KeyWait::play).keys, std::vector<std::string>{" "});
}

TEST(KeyTable, ALaterRuleForTheSameKeyHolds) {
  KeyTranslation x;
  x.keys = {"x"};
  EXPECT_EQ(table_of({"x=space", "x=l"}).apply(x, KeyWait::play).keys,
            std::vector<std::string>{"l"});
}

// Reading and judging are two steps: nullopt stands for text that cannot be read as a rule, while
// fault is what rule_fault says of a rule that was read. An empty fault means both names are
// known.
struct RuleCase {
  const char* text;
  std::optional<KeyRule> rule;
  const char* fault = "";
};

TEST(KeyRules, AreReadAsWrittenAndTheirFaultsNamed) {
  const RuleCase cases[] = {
      {"x=space", KeyRule{false, "x", "space"}},
      {" kp8 = up ", KeyRule{false, "kp8", "up"}},
      {"==s", KeyRule{false, "=", "s"}},
      {"x==", KeyRule{false, "x", "="}},
      {"alt-enter=pause", KeyRule{false, "alt-enter", "pause"}},
      {"f12=screenshot", KeyRule{false, "f12", "screenshot"}},
      {"x", std::nullopt},
      {"x=", std::nullopt},
      {"=", std::nullopt},
      {"x = two words", std::nullopt},
      {"blue=space", KeyRule{false, "blue", "space"}, "no key named \"blue\""},
      {"x=fire", KeyRule{false, "x", "fire"}, "no key named \"fire\""},
  };
  // The equals sign can itself be a key: "==s" divides at the second sign and "x==" at the first,
  // while "=" and "x=" lack a side and give no rule. "blue=space" is read well and only then
  // faulted.
  for (const RuleCase& c : cases) {
    const std::optional<KeyRule> rule = rule_of(c.text, false);
    EXPECT_EQ(rule, c.rule) << c.text;
    if (rule) {
      EXPECT_EQ(rule_fault(*rule), c.fault) << c.text;
    }
  }
  // With the first field true the name is looked up among the controller's buttons, so z, a good
  // key on the keyboard, is refused and lb accepted.
  EXPECT_EQ(rule_fault({true, "z", "s"}), "no controller button named \"z\"");
  EXPECT_EQ(rule_fault({true, "lb", "s"}), "");
}

TEST(KeyLines, EachBadLineIsOneWarningAndTheRestStand) {
  const KeyLines lines = read_key_lines(
      "key x = space\n"
      "key blue = space\n"
      "volume = 3\n"
      "key f2=s\n"
      "pad q = s\n"
      "key\n"
      "keyboard = 1\n"
      "pad x = l\n");
  EXPECT_EQ(lines.rules,
            (std::vector<KeyRule>{{false, "x", "space"}, {false, "f2", "s"}, {true, "x", "l"}}));
  EXPECT_EQ(lines.warnings,
            (std::vector<std::string>{
                "line 2, \"key blue = space\": no key named \"blue\" (the line is left out)",
                "line 5, \"pad q = s\": no controller button named \"q\" (the line is left out)"}));
  EXPECT_EQ(key_line({true, "x", "l"}), "pad x = l");
}

// A controller's button moved by the table gives its new key in play (held and repeated
// when that is an arrow), and its own meaning while a name is typed.
TEST(PadKeysWithATable, AMovedButtonGivesItsNewKey) {
  // The table is a named local because follow is given its address, so it has to live as long as
  // pad uses it.
  const KeyTable table = KeyTable({{true, "x", "s"}, {true, "y", "left"}, {true, "start", "none"}});
  PadKeys pad;
  pad.follow(&table);
  KeyTranslation out;
  // The same out gathers every press, so the single "s" also proves that letting x go and pressing
  // start, moved to none, add nothing.
  pad.button(PadButton::x, true, 0.0, out);
  pad.button(PadButton::x, false, 0.1, out);
  pad.button(PadButton::start, true, 0.2, out);
  EXPECT_EQ(out.keys, std::vector<std::string>{"s"});
  EXPECT_EQ(out.window_key, WindowKey::none);
  // y now stands for an arrow and so repeats while held: pressed at 1.0, it gives one more left at
  // 1.5, and nothing at 3.0 because it was let go at 1.6.
  pad.button(PadButton::y, true, 1.0, out);
  EXPECT_EQ(out.keys.back(), kKeyLeft);
  EXPECT_EQ(pad.repeats(1.5), std::vector<std::string>{kKeyLeft});
  pad.button(PadButton::y, false, 1.6, out);
  EXPECT_TRUE(pad.repeats(3.0).empty());
  pad.ask(KeyWait::line);
  KeyTranslation typing;
  pad.button(PadButton::x, true, 4.0, typing);
  EXPECT_EQ(typing.keys, std::vector<std::string>{"\r"}) << "X ends the name";
}

}  // namespace
}  // namespace kv

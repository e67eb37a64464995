// A name typed with the controller alone: the keys its buttons give, at the times they
// are pressed, go to the game's own line input, which shows and returns the name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/window/key_table.h"
#include "platform/window/pad_keys.h"
#include "tests/support/scenario.h"

namespace kv {
namespace {

struct Press {
  PadButton button;
  int times = 1;
};

// The keys of the presses, each button down and up a tenth of a second apart, while
// the game reads a typed line.
std::vector<std::string> pad_keys_of(const std::vector<Press>& presses,
                                     const KeyTable* table = nullptr) {
  PadKeys pad;
  pad.follow(table);
  pad.ask(KeyWait::line);
  KeyTranslation out;
  double now = 0.0;
  for (const Press& p : presses)
    for (int i = 0; i < p.times; ++i) {
      pad.button(p.button, true, now += 0.1, out);
      pad.button(p.button, false, now += 0.1, out);
    }
  return out.keys;
}

// The name the game's line input makes of `keys`.
std::string typed_name(const std::vector<std::string>& keys) {
  HeadlessOptions options;
  double at = 0.1;
  for (const std::string& key : keys) options.keys.push_back({at += 0.05, key});
  test::Scenario scenario(options);
  return scenario.game.p.keyboard.input_text("What is your name");
}

TEST(PadNames, UpAndDownChooseALetterAndATakesIt) {
  const std::vector<std::string> keys =
      pad_keys_of({{PadButton::up},     // A, shown at once
                   {PadButton::up, 2},  // C
                   {PadButton::down},   // B
                   {PadButton::a},
                   {PadButton::up, 14},  // the next starts where the last was: B, then O
                   {PadButton::right},
                   {PadButton::up},  // O again
                   {PadButton::b},   // erased
                   {PadButton::x}});
  EXPECT_EQ(typed_name(keys), "BO");
}

TEST(PadNames, DownFromTheFirstLetterGoesRoundToTheLast) {
  EXPECT_EQ(typed_name(pad_keys_of({{PadButton::down, 2}, {PadButton::x}})), "-");
}

// The player's table moves buttons in play; a name is typed with their own meanings.
TEST(PadNames, AMovedButtonStillTypesTheName) {
  const KeyTable table({{true, "x", "s"}, {true, "up", "space"}});
  EXPECT_EQ(typed_name(pad_keys_of({{PadButton::up, 2}, {PadButton::x}}, &table)), "B");
}

// Held, up goes on through the letters as a held key repeats.
TEST(PadNames, AHeldUpRunsThroughTheLetters) {
  PadKeys pad;
  pad.ask(KeyWait::line);
  KeyTranslation out;
  pad.button(PadButton::up, true, 0.0, out);
  for (double t = 0.40; t < 0.53; t += 0.04)
    for (const std::string& k : pad.repeats(t)) out.keys.push_back(k);
  pad.button(PadButton::up, false, 0.6, out);
  pad.button(PadButton::x, true, 0.7, out);
  EXPECT_EQ(typed_name(out.keys), "E");
}

}  // namespace
}  // namespace kv

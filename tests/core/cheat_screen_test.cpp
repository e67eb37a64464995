#include "core/cheat_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_reader.h"

namespace kv {
namespace {

// The title asked for, and the cheat key typed while its instruction lines are typed:
// the pulse's first poll takes it. The cheat screen is up well before 12 s.
HeadlessOptions cheat_run(std::vector<ScriptedKey> later_keys, double until) {
  HeadlessOptions o;
  o.keys = {{0.2, "y"}, {2.0, kCheatKeyText}};
  for (ScriptedKey& k : later_keys) o.keys.push_back(std::move(k));
  o.until_s = until;
  return o;
}

TEST(CheatScreen, ListsTheCheatKeysRowByRowInWhite) {
  test::Scenario sc(cheat_run({}, 12));
  EXPECT_FALSE(sc.run());
  const Screen& screen = sc.game.p.screen;
  ASSERT_EQ(screen.mode(), ScreenMode::mode12);
  EXPECT_EQ(sc.game.s.cheat_mode, -1);
  EXPECT_EQ(sc.game.frames, 0u);

  // Each key stands in its own print zone, so every description starts in column 15.
  const auto keyed = [](const std::string& key, const std::string& text) {
    return key + std::string(14 - key.size(), ' ') + text;
  };
  const std::vector<std::string> rows = {
      "Cheating mode activated!",
      "Cheat keys are as follows:",
      "",
      keyed("z", "Zap enemy"),
      keyed("n", "New enemy"),
      keyed("b", "Bonus level"),
      keyed("e", "End of game boss"),
      keyed("h", "Hurt yourself"),
      keyed("k", "Kill yourself"),
      keyed("+", "Go to the next level"),
      keyed("-", "Force the \x03 to fall"),
      keyed("i", "Increse diffuculty"),
      keyed(kCheatKeyText, "Get the DEATHRAY!"),
      keyed("a", "Get the Always-Hit Laser"),
      "",
      "For the following, use the keys on the numpad and make sure numlock is on",
      "",
      keyed("Up", "Move up"),
      keyed("Down", "Move down"),
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(test::row_text(screen, static_cast<int>(i) + 1), rows[i]) << "row " << i + 1;
  }
  for (int row = 20; row <= 30; ++row) EXPECT_EQ(test::row_text(screen, row), "") << row;

  int ink = 0, white = 0;
  for (int y = 0; y < 19 * 16; ++y) {
    for (int x = 0; x < 640; ++x) {
      ink += screen.pixel(x, y) != 0;
      white += screen.pixel(x, y) == 15;
    }
  }
  EXPECT_GT(ink, 1000);
  EXPECT_EQ(white, ink);
}

TEST(CheatScreen, AnyKeyGoesOnToPlayAndDoesNothingElse) {
  // "z" would zap the enemy in play; here it only ends the list.
  test::Scenario sc(cheat_run({{2.1, "z"}}, 14));
  EXPECT_FALSE(sc.run());
  const GameState& s = sc.game.s;
  EXPECT_GT(sc.game.frames, 0u);
  EXPECT_EQ(s.cheat_mode, -1);
  EXPECT_EQ(s.level_hits, 0);
  // The status line's cheat form: no hits and a hit percent of 0.
  EXPECT_EQ(test::row_text(sc.game.p.screen, 1).substr(0, 49),
            "Energy: 7      Hits: 0 / 0        Hit percent: 0%");
}

TEST(CheatScreen, AfterItKillYourselfEndsPlayOnTheDeathScreen) {
  test::Scenario sc(cheat_run({{2.1, " "}, {13.0, "k"}}, 20));
  EXPECT_FALSE(sc.run());  // the death screen still pulses, waiting for a key
  EXPECT_GT(sc.game.frames, 0u);
  ASSERT_EQ(sc.game.p.screen.mode(), ScreenMode::mode13);
  EXPECT_EQ(test::row_text(sc.game.p.screen, 12), std::string(13, ' ') + "You are dead!");
}

}  // namespace
}  // namespace kv

// The cheat keys that jump through the game's progression: the boss, the bonus level
// and the next level, each from a frame of play in cheat mode.

#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "platform/keyboard.h"
#include "tests/progression/progression_fixture.h"
#include "tests/support/play_start.h"

namespace kv {
namespace {

class CheatProgression : public test::Progression {
 protected:
  void SetUp() override {
    test::Progression::SetUp();
    s().cheat_mode = -1;
    s().heart_due_time = g().p.timing.clock_seconds() + 100;  // no heart here
    frame();
  }

  void frame(const std::string& key = "") { test::play_frame(sc, key); }

  // Lit pixels of the rectangle (x, y)-(x + 28, y + 14), look A's size.
  int lit_at(int x, int y) const {
    int lit = 0;
    for (int dy = 0; dy <= 14; ++dy) {
      for (int dx = 0; dx <= 28; ++dx) lit += screen().read_point(x + dx, y + dy) > 0;
    }
    return lit;
  }
};

TEST_F(CheatProgression, EndOfGameBossAnnouncesTheBossAndPutsItTopLeft) {
  const float energy = s().energy;
  frame("e");
  EXPECT_NE(watch.find(12, "         You are at the boss!"), nullptr);
  EXPECT_EQ(s().boss_active, 1);
  EXPECT_EQ(s().boss_energy, 10);
  EXPECT_EQ(s().energy, energy + 5);
  // Drawn at (20, 20); the rest of the frame has moved it by less than a pixel.
  EXPECT_EQ(s().enemy_kind, 0);
  EXPECT_NEAR(s().enemy_x, 20, 1);
  EXPECT_NEAR(s().enemy_y, 20, 1);
  EXPECT_GT(lit_at(20, 20), 50);
  EXPECT_NE(row(1).find("Boss energy: 10"), std::string::npos) << row(1);
}

TEST_F(CheatProgression, ADeathrayHitOnTheBossDestroysItAsAnEnemyWithoutCountingABossHit) {
  frame("e");
  frame(kCheatKeyText);
  ASSERT_EQ(s().deathray, -1);
  s().ship_x = 30;  // under the boss's hit zone (x 20 to 44)
  frame(" ");
  frame();
  EXPECT_EQ(s().level_hits, 1);
  EXPECT_EQ(s().boss_energy, 10);
  EXPECT_EQ(s().boss_active, 1);
  EXPECT_FALSE(s().enemy_x < 25 && s().enemy_y < 25) << "the enemy was not replaced";
}

TEST_F(CheatProgression, BonusLevelRunsTheBonusLevelAndItsHitsWaitForTheNextEnemyDestroyed) {
  // A player in the gallery who steers under the first enemy still standing and fires,
  // one shot at a time, until twelve are down.
  constexpr float kHits = 12;
  bool fired = false;
  also = [&](const Screen& screen) {
    if (!test::row_text(screen, 2).starts_with("Time left:") || !g().p.keys.empty()) return;
    if (s().level_hits >= kHits || s().shots_in_flight > 0) return;
    int e = 1;
    while (e <= 20 && s().bonus_enemy_y[e] <= 0) ++e;
    if (e > 20) return;
    const float x = s().bonus_enemy_x[e];
    if (s().ship_x < x) {
      g().p.keys.push(kKeyRight);
    } else if (s().ship_x > x + 24) {
      g().p.keys.push(kKeyLeft);
    } else {
      g().p.keys.push(" ");
      fired = true;
    }
  };
  const double start = now();
  frame("b");
  also = nullptr;
  ASSERT_TRUE(fired);
  EXPECT_NE(watch.find(1, "BONUS!"), nullptr);
  EXPECT_NE(watch.find(4, "BONUS LEVEL COMPLETED."), nullptr);
  EXPECT_GT(now() - start, 13);
  EXPECT_EQ(s().level_hits, kHits);
  EXPECT_EQ(s().shots_fired, 0);
  // Twelve hits are worth a level, but started by the cheat key the bonus level
  // completes none: play goes on at level 1.
  EXPECT_EQ(s().level, 0);
  EXPECT_EQ(watch.find(4, "LEVEL 1 COMPLETED."), nullptr);
  const std::uint64_t frames = sc.game.frames;
  frame();
  EXPECT_EQ(sc.game.frames, frames + 1);
  EXPECT_NE(row(1).find("Level: 1"), std::string::npos) << row(1);
  // The next enemy destroyed completes it.
  frame("z");
  EXPECT_NE(watch.find(4, "LEVEL 1 COMPLETED."), nullptr);
  EXPECT_EQ(s().level, 1);
  EXPECT_EQ(s().level_hits, kHits + 1 - 10);
  EXPECT_NE(row(1).find("Level: 2"), std::string::npos) << row(1);
}

TEST_F(CheatProgression, NextLevelFiveTimesAnnouncesLevelsOneToFourThenTheBonusLevel) {
  for (int press = 1; press <= 4; ++press) {
    SCOPED_TRACE(press);
    frame("+");
    const std::string n = std::to_string(press);
    EXPECT_NE(watch.find(4, "LEVEL " + n + " COMPLETED."), nullptr);
    EXPECT_NE(watch.find(5, "PREPARE FOR LEVEL " + std::to_string(press + 1) + "!"), nullptr);
    EXPECT_EQ(watch.find(1, "BONUS!"), nullptr);
  }
  frame("+");
  EXPECT_NE(watch.find(5, "PREPARE FOR BONUS LEVEL!"), nullptr);
  EXPECT_NE(watch.find(1, "BONUS!"), nullptr);
  EXPECT_EQ(s().level, 5);
  // Levels are jumped, not won: no hit is counted.
  EXPECT_EQ(s().level_hits + s().banked_hits, 0);
}

}  // namespace
}  // namespace kv

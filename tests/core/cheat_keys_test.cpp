#include "core/cheat_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/state_dump.h"
#include "tests/support/play_start.h"
#include "tests/support/screen_reader.h"

namespace kv {
namespace {

// Every key the cheat list gives an effect, the deathray's last.
const std::vector<std::string> kCheatKeys = {"a", "b", "e", "8", "2", "z",          "n",
                                             "k", "+", "h", "i", "-", kCheatKeyText};

// A run of the death screen stops here instead of pulsing for ever.
HeadlessOptions stopping() {
  HeadlessOptions o;
  o.until_s = 30;
  return o;
}

// Play with the ship low in the middle and the enemy waiting high above it.
void start_play(test::Scenario& sc, float cheat_mode) {
  GameState& s = sc.game.s;
  test::start_play(sc);
  s.cheat_mode = cheat_mode;
  s.ship_x = 300;
  s.ship_y = 400;
  test::play_frame(sc);
  s.enemy_x = 300;
  s.enemy_y = 150;
  s.enemy_kind = 0;
}

class CheatKeys : public ::testing::Test {
 protected:
  void SetUp() override { start_play(sc, -1); }

  // One frame that reads `key` (none when empty).
  void frame(const std::string& key = "") { test::play_frame(sc, key); }
  bool frame_ends_program(const std::string& key) {
    return sc.ends_program([&] { frame(key); });
  }

  GameState& s() { return sc.game.s; }
  const Screen& screen() const { return sc.game.p.screen; }
  std::string row(int r) const { return test::row_text(screen(), r); }

  test::Scenario sc{stopping()};
};

TEST_F(CheatKeys, TheTwoCheatWeaponsSwitchOnAndOffAndEachOther) {
  struct Case {
    std::vector<std::string> keys;
    float always_hit_laser, deathray;
  };
  const std::string x = kCheatKeyText;
  for (const Case& c : {Case{{"a"}, -1, 0}, Case{{"a", "a"}, 0, 0}, Case{{x}, 0, -1},
                        Case{{x, x}, 0, 0}, Case{{"a", x}, 0, -1}, Case{{x, "a"}, -1, 0}}) {
    s().always_hit_laser = 0;
    s().deathray = 0;
    std::string typed;
    for (const std::string& key : c.keys) {
      frame(key);
      typed += key;
    }
    EXPECT_EQ(s().always_hit_laser, c.always_hit_laser) << typed;
    EXPECT_EQ(s().deathray, c.deathray) << typed;
  }
}

TEST_F(CheatKeys, TheNumpadsUpAndDownMoveTheShipAndTwoAlsoPicksAWeapon) {
  struct Case {
    float from;
    std::string key;
    float to, weapon;
  };
  // Up at the top row is put back by the frame's clamp; "2" is weapon type 1 as well.
  for (const Case& c : {Case{300, "8", 290, 6}, Case{300, "2", 310, 1}, Case{25, "8", 25, 6},
                        Case{455, "2", 460, 1}}) {
    SCOPED_TRACE(testing::Message() << c.key << " from " << c.from);
    s().ship_y = c.from;
    s().weapon_type = 6;
    frame(c.key);
    EXPECT_EQ(s().ship_y, c.to);
    EXPECT_EQ(s().weapon_type, c.weapon);
  }
}

TEST_F(CheatKeys, TwoWithAShotOnTheScreenIsRefusedAsAWeaponButStillMovesTheShip) {
  frame(" ");
  ASSERT_EQ(s().shots_in_flight, 1);
  frame("2");
  EXPECT_EQ(s().ship_y, 410);
  EXPECT_EQ(s().weapon_type, 6);
  EXPECT_EQ(row(1).rfind("You can't change your weapon type", 0), 0u) << row(1);
}

TEST_F(CheatKeys, ZapDestroysTheEnemyAsIfItHadBeenShot) {
  const float speed = s().enemy_speed;
  frame("z");
  EXPECT_EQ(s().level_hits, 1);
  EXPECT_EQ(s().enemy_speed, speed + 0.005f);  // a new enemy
  EXPECT_EQ(s().enemy_dir, 1);
  // The cheat form of the status line counts no hits.
  EXPECT_EQ(row(1).substr(15, 11), "Hits: 0 / 0");
}

TEST_F(CheatKeys, ZapLeavesLookAWholeUnderTheSmokeMissile) {
  s().weapon_type = 5;
  const float speed = s().enemy_speed;
  frame("z");
  EXPECT_EQ(s().level_hits, 0);
  EXPECT_EQ(s().enemy_speed, speed);
}

TEST_F(CheatKeys, NewEnemyPutsAnotherEnemySomewhereElseWithoutAHit) {
  const float speed = s().enemy_speed, rise = s().enemy_rise;
  frame("n");
  EXPECT_EQ(s().level_hits, 0);
  EXPECT_EQ(s().enemy_speed, speed + 0.005f);
  EXPECT_EQ(s().enemy_rise, rise + 0.007f);
  EXPECT_NE(s().enemy_x, 300);
  // It is drawn where it now is.
  int lit = 0;
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 28; ++x)
      lit += sc.game.p.screen.read_point(s().enemy_x + x, s().enemy_y + y) > 0;
  }
  EXPECT_GT(lit, 50);
}

TEST_F(CheatKeys, KillYourselfGoesStraightToTheDeathScreen) {
  const std::uint64_t frames = sc.game.frames;
  EXPECT_TRUE(frame_ends_program("k"));
  EXPECT_TRUE(sc.backend.reached_until());  // still pulsing, waiting for a key
  EXPECT_EQ(sc.game.frames, frames);        // nothing more of the frame ran
  ASSERT_EQ(screen().mode(), ScreenMode::mode13);
  EXPECT_EQ(row(12), std::string(13, ' ') + "You are dead!");
}

TEST_F(CheatKeys, HurtYourselfCostsOneEnergyAndTheLastOneEndsTheGame) {
  frame("h");
  EXPECT_EQ(s().energy, 6);
  EXPECT_EQ(row(1).substr(0, 20), "You've been hit!!   ");
  s().energy = 1;
  EXPECT_TRUE(frame_ends_program("h"));
  EXPECT_EQ(screen().mode(), ScreenMode::mode13);
  EXPECT_EQ(row(12), std::string(13, ' ') + "You are dead!");
}

TEST_F(CheatKeys, IncreaseDifficultySpeedsTheEnemyUpAndItsClimb) {
  s().enemy_speed = 0.75f;
  s().enemy_rise = 0.5f;
  frame("i");
  EXPECT_EQ(s().enemy_speed, 1.75f);
  EXPECT_EQ(s().enemy_rise, 1.5f);
  frame("i");
  EXPECT_EQ(s().enemy_speed, 2.75f);
  EXPECT_EQ(s().enemy_rise, 2.5f);
}

TEST_F(CheatKeys, MinusMakesTheNextHeartFallAtOnce) {
  frame("-");
  EXPECT_EQ(s().heart_due_time, 0);
  EXPECT_EQ(s().heart_falling, 0);
  frame();
  EXPECT_EQ(s().heart_falling, 1);
  EXPECT_GT(s().heart_y, 16);
}

// Without cheat mode each of these keys does in a frame exactly what no key does,
// on the screen and in every game value; "2" only picks weapon type 1.
TEST(WithoutCheatMode, NoCheatKeyActs) {
  for (const std::string& key : kCheatKeys) {
    SCOPED_TRACE(key);
    test::Scenario with_key(stopping()), without(stopping());
    start_play(with_key, 0);
    start_play(without, 0);
    ASSERT_FALSE(with_key.ends_program([&] { test::play_frame(with_key, key); }));
    test::play_frame(without);

    if (key == "2") {
      EXPECT_EQ(with_key.game.s.weapon_type, 1);
      EXPECT_EQ(with_key.game.s.ship_y, without.game.s.ship_y);
      continue;
    }
    with_key.game.s.last_key.clear();
    EXPECT_EQ(state_json(with_key.game), state_json(without.game));
    const Screen& a = with_key.game.p.screen;
    const Screen& b = without.game.p.screen;
    EXPECT_TRUE(std::equal(a.pixels(), a.pixels() + 640 * 480, b.pixels()));
  }
}

}  // namespace
}  // namespace kv

#include "progression/bonus_level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "progression/bonus_shots.h"
#include "tests/progression/progression_fixture.h"
#include "tests/support/test_names.h"
#include "weapons/shot_flight.h"

namespace kv {
namespace {

constexpr double kMidday = 12 * 3600.0;
constexpr double kBeforeMidnight = 23 * 3600.0 + 59 * 60 + 55;

// The shots in flight as the shot table shows them.
int slots_in_flight(const GameState& s) {
  int n = 0;
  for (int i = 1; i <= kShotSlots; ++i) n += s.shot_table[i].y > 0;
  return n;
}

using BonusLevel = test::Progression;

TEST_F(BonusLevel, TheBannerCyclesItsColoursForAboutThreeSecondsWithoutAKey) {
  s().colour_step = 1;  // as the title leaves it
  std::vector<int> inks;
  double banner_start = -1, instructions_at = -1;
  also = [&](const Screen& screen) {
    if (test::cell_char(screen, 1, 1) == 'B' && inks.size() < 20) {
      if (banner_start < 0) banner_start = now();
      const int ink = test::row_ink(screen, 1);
      if (inks.empty() || inks.back() != ink) inks.push_back(ink);
    }
    if (instructions_at < 0 && test::cell_char(screen, 4, 1) == 'T') instructions_at = now();
  };
  bonus_level(g());
  ASSERT_GE(inks.size(), 14u);
  const std::vector<int> cycle = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2};
  EXPECT_EQ(std::vector<int>(inks.begin(), inks.begin() + 14), cycle);
  EXPECT_NEAR(instructions_at - banner_start, 3.0, 0.2);
  ASSERT_NE(watch.find(4, "Try to shoot as many enemies as you can in 13 seconds"), nullptr);
  EXPECT_NE(watch.find(5,
                       "When you fire a laser, it doesn't count as a shot fired, but it counts as "
                       "a hit"),
            nullptr);
  EXPECT_NE(watch.find(6, "if you hit an enemy."), nullptr);
}

TEST_F(BonusLevel, AKeyWaitingEndsTheBannerAtItsFirstStep) {
  std::vector<int> inks;
  also = [&](const Screen& screen) {
    if (test::cell_char(screen, 1, 1) != 'B' || test::cell_char(screen, 4, 1) == 'T') return;
    const int ink = test::row_ink(screen, 1);
    if (inks.empty() || inks.back() != ink) inks.push_back(ink);
  };
  g().p.keys.push("a");
  bonus_level(g());
  EXPECT_EQ(inks, std::vector<int>{1});
}

TEST_F(BonusLevel, KeysTypedBeforeTheInstructionsAreDiscardedAndANewKeyStartsTheGallery) {
  // A full buffer of "q": the first ends the banner, the flush before the instructions
  // takes the rest, so none reaches the countdown (where "q" would end the program)
  // and the instructions wait until the player presses a new key.
  answer_prompts = false;
  for (std::size_t i = 0; i < KeyBuffer::kCapacity; ++i) ASSERT_TRUE(g().p.keys.push("q"));
  s().ship_x = 320;
  s().ship_y = 440;
  double instructions_at = -1, pressed_at = -1, countdown_at = -1;
  also = [&](const Screen& screen) {
    if (instructions_at < 0 && test::cell_char(screen, 4, 1) == 'T') instructions_at = now();
    if (instructions_at >= 0 && pressed_at < 0 && now() - instructions_at >= 2) {
      pressed_at = now();
      g().p.keys.push(" ");  // used up by the instructions: no shot
    }
    if (countdown_at < 0 && test::row_text(screen, 2).starts_with("Time left:"))
      countdown_at = now();
  };
  EXPECT_FALSE(sc.ends_program([&] { bonus_level(g()); }));
  ASSERT_GE(pressed_at, 0) << "the instructions were not shown";
  EXPECT_GE(countdown_at, pressed_at) << "the instructions did not wait for a new key";
  EXPECT_EQ(s().shots_in_flight, 0);
  EXPECT_EQ(s().ship_x, 320);
  EXPECT_NE(watch.find(4, "BONUS LEVEL COMPLETED."), nullptr);
}

TEST_F(BonusLevel, OnlyTheSidewaysArrowsSpaceAndQActInTheCountdown) {
  // Every other key of play, pressed one by one in the countdown, in cheat mode too:
  // the ship neither climbs nor sinks, the weapon and the speed stay, nothing is
  // saved, loaded or refused; a right arrow afterwards still moves the ship.
  s().cheat_mode = -1;
  s().ship_x = 320;
  s().ship_y = 440;
  s().weapon_type = 3;
  s().scroll_speed = 4;
  const std::vector<std::string> inert = {kKeyUp, kKeyDown, "1", "2", "5", "7", "8", "\\", "s",
                                          "l",    "z",      "b", "a", "+", "k", "h", "i",  "-"};
  std::vector<std::string> keys = inert;
  keys.push_back(kKeyRight);
  std::size_t next = 0;
  also = [&](const Screen& screen) {
    if (next < keys.size() && g().p.keys.empty() &&
        test::row_text(screen, 2).starts_with("Time left:"))
      g().p.keys.push(keys[next++]);
  };
  bonus_level(g());
  ASSERT_EQ(next, keys.size());
  EXPECT_EQ(s().ship_x, 330);
  EXPECT_EQ(s().ship_y, 440);
  EXPECT_EQ(s().weapon_type, 3);
  EXPECT_EQ(s().scroll_speed, 4);
  EXPECT_EQ(s().energy, 7);
  EXPECT_EQ(s().level, 0);
  for (const test::SeenText& seen : watch.seen()) {
    EXPECT_EQ(seen.text.find("You can't change"), std::string::npos) << seen.text;
    EXPECT_EQ(seen.text.find("name"), std::string::npos) << seen.text;
  }
}

class Countdown : public test::Progression, public ::testing::WithParamInterface<double> {
 protected:
  Countdown() : test::Progression(GetParam()) {}
};

// Shows 13 first, counts down once a second and ends in the first pass after 12.5 s
// of the clock, also across midnight.
TEST_P(Countdown, ShowsThirteenFirstAndEndsAfterTwelveAndAHalfSeconds) {
  std::vector<std::string> shown;
  double first_shown = -1, last_shown = -1;
  also = [&](const Screen& screen) {
    // Stars and enemies may stand further along the row.
    std::string text = test::row_text(screen, 2).substr(0, 13);
    if (!text.starts_with("Time left:")) return;
    text.erase(text.find_last_not_of(' ') + 1);
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    if (first_shown < 0) first_shown = now();
    if (text == "Time left: 0") last_shown = now();
  };
  bonus_level(g());
  std::vector<std::string> expected;
  for (int t = 13; t >= 0; --t) expected.push_back("Time left: " + std::to_string(t));
  EXPECT_EQ(shown, expected);
  // The clock moves in ticks of about 55 ms, and a pass lasts about a frame.
  EXPECT_NEAR(last_shown - first_shown, 12.5, 0.08);
  EXPECT_EQ(s().bonus_time_left, 0);
}

INSTANTIATE_TEST_SUITE_P(AtMiddayAndAtMidnight, Countdown,
                         ::testing::Values(kMidday, kBeforeMidnight), test::NamedByTimeOfDay{});

TEST_F(BonusLevel, QDuringTheCountdownEndsTheProgram) {
  also = [&](const Screen& screen) {
    if (test::cell_char(screen, 2, 1) == 'T' && g().p.keys.empty()) g().p.keys.push("q");
  };
  EXPECT_TRUE(sc.ends_program([&] { bonus_level(g()); }));
}

TEST_F(BonusLevel, TheEndHandsBackAClearedPlayScreenWithANewEnemy) {
  s().level = 7;
  const float speed = s().enemy_speed;
  bonus_level(g());
  EXPECT_NE(watch.find(4, "BONUS LEVEL COMPLETED."), nullptr);
  EXPECT_NE(watch.find(5, "PREPARE FOR LEVEL 8!"), nullptr);
  EXPECT_NE(row(1).find("Level: 8"), std::string::npos) << row(1);
  EXPECT_EQ(row(2), "");
  EXPECT_EQ(s().enemy_speed, speed + 0.005f);
}

// The gallery itself, with one bonus enemy placed by hand.
class BonusShots : public test::Progression {
 protected:
  void SetUp() override {
    test::Progression::SetUp();
    g().p.screen.clear_screen();
    s().weapon_type = 0;
    s().enemy_kind = 0;
  }
  void place(int e, float x, float y) {
    s().bonus_enemy_x[e] = x;
    s().bonus_enemy_y[e] = y;
  }
  void shot(int slot, int x, int y) {
    s().shot_table[slot] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    s().shots_in_flight += 1;
  }
};

struct BoxCase {
  float level;
  int x, y;
  bool hit;
};

TEST_F(BonusShots, TheHitBoxGrowsWithTheLevelAndReachesBelowTheEnemy) {
  // Enemy at (100, 200); the shot is tested where it stands after its 25-pixel move.
  const BoxCase cases[] = {
      {0, 100, 185, true},  {0, 124, 210, true},  {0, 99, 200, false}, {0, 125, 200, false},
      {0, 110, 184, false}, {0, 110, 211, false}, {2, 97, 200, true},  {2, 127, 200, true},
      {2, 96, 200, false},  {2, 128, 200, false},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", shot at " << c.x << "," << c.y);
    s().level = c.level;
    s().level_hits = 0;
    s().shots_in_flight = 0;
    place(1, 100, 200);
    shot(1, c.x, c.y + 25);
    move_bonus_shots(g());
    EXPECT_EQ(s().level_hits, c.hit ? 1 : 0);
    EXPECT_EQ(s().bonus_enemy_y[1], c.hit ? 0 : 200);
    EXPECT_EQ(s().shot_table[1].y, c.hit ? 0 : c.y);
    EXPECT_EQ(s().shots_in_flight, c.hit ? 0 : 1);
    s().shot_table[1] = {};
  }
}

TEST_F(BonusShots, AShotFliesTwentyFivePixelsAPassInWhiteAndTheLaserInGreen) {
  for (const float weapon : {0.0f, 3.0f, 6.0f}) {
    SCOPED_TRACE(testing::Message() << "weapon " << weapon);
    s().weapon_type = weapon;
    shot(2, 300, 400);
    move_bonus_shots(g());
    EXPECT_EQ(s().shot_table[2].y, 375);
    EXPECT_EQ(screen().pixel(300, 375), weapon == 6 ? 10 : 15);
    move_bonus_shots(g());
    EXPECT_EQ(s().shot_table[2].y, 350);
    EXPECT_EQ(screen().pixel(300, 375), 0);  // erased behind it
    s().shot_table[2] = {};
  }
}

TEST_F(BonusShots, TheSmokeMissileLeavesATrailOfWhiteSquares) {
  s().weapon_type = 5;
  s().level = 2;  // squares of 3 + 1 + 3 + 1 pixels
  shot(1, 300, 400);
  move_bonus_shots(g());
  move_bonus_shots(g());
  // The square left at y 375 (297..304 by 372..379) stays white, but for the black line
  // from its centre down through its lower middle.
  EXPECT_EQ(screen().pixel(297, 372), 15);
  EXPECT_EQ(screen().pixel(304, 379), 15);
  EXPECT_EQ(screen().pixel(299, 376), 15);
  EXPECT_EQ(screen().pixel(301, 375), 0);
  EXPECT_EQ(screen().pixel(297, 350), 15);
}

TEST_F(BonusShots, AShotDestroysOnlyTheFirstOfTwoOverlappingEnemies) {
  place(1, 100, 200);
  place(2, 105, 205);
  shot(1, 110, 230);
  const float dir = s().enemy_dir;
  move_bonus_shots(g());
  EXPECT_EQ(s().bonus_enemy_y[1], 0);
  EXPECT_EQ(s().bonus_enemy_y[2], 205);
  EXPECT_EQ(s().level_hits, 1);
  EXPECT_EQ(s().enemy_dir, 1 - dir);
  EXPECT_NE(row(1).find("Hits: 1 / 0"), std::string::npos) << row(1);
}

TEST_F(BonusShots, FiringIsNotCountedAsAShotAndNeedsAFreeSlotAmongTheFirstTwenty) {
  s().ship_x = 200;
  s().ship_y = 460;
  fire_bonus_shot(g());
  EXPECT_EQ(s().shot_table[1].x, 200);
  EXPECT_EQ(s().shot_table[1].y, 460);
  EXPECT_EQ(s().shots_fired, 0);
  EXPECT_EQ(s().shots_in_flight, 1);
  ASSERT_FALSE(sc.backend.sound_log().empty());
  EXPECT_EQ(sc.backend.sound_log().back().frequency_hz, 1020);

  for (int j = 2; j <= kBonusShotSlots; ++j) shot(j, 100, 300);
  const std::size_t tones = sc.backend.sound_log().size();
  fire_bonus_shot(g());
  EXPECT_EQ(sc.backend.sound_log().size(), tones);
  EXPECT_EQ(s().shot_table[21].y, 0);
  EXPECT_EQ(s().shots_in_flight, 20);
}

TEST_F(BonusShots, AHitThatRunsTheBonusLevelFreesItsSlotOnceEvenWhenTheBonusRefillsIt) {
  // The tenth hit of the fifth level, by the shot in slot 1; in the bonus level the
  // player fires at once, into that same slot, and the shot is still flying at the end.
  test::Progression::SetUp();
  s().levels_in_cycle = 4;
  s().level_hits = 9;
  s().enemy_x = 300;
  s().enemy_y = 200;
  s().enemy_kind = 1;
  s().weapon_type = 6;
  shot(1, 310, 215);
  shot(30, 500, 440);
  bool fired = false;
  also = [&](const Screen& screen) {
    // The countdown's last pass: the shot is still low on the screen when it ends.
    if (fired || s().bonus_time_left != 0 || test::cell_char(screen, 2, 1) != 'T') return;
    g().p.keys.push(" ");
    fired = true;
  };
  move_shots(g());
  ASSERT_TRUE(fired);
  EXPECT_EQ(s().level, 5);
  EXPECT_GT(s().shot_table[1].y, 0) << "the bonus shot flies on";
  EXPECT_EQ(s().shots_in_flight, slots_in_flight(s()));
}

}  // namespace
}  // namespace kv

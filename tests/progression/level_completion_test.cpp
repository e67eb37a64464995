#include "progression/level_completion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemy/enemy_destroyed.h"
#include "platform/timing.h"
#include "tests/progression/progression_fixture.h"

namespace kv {
namespace {

using LevelCompletion = test::Progression;

// The row's texts that end with `suffix`: whole announcements, not the letters typed
// on the way to them (each seen once, though the typing shows it again for a moment).
std::vector<std::string> whole(const std::vector<std::string>& texts, const std::string& suffix) {
  std::vector<std::string> out;
  for (const std::string& t : texts)
    if (t.ends_with(suffix) && (out.empty() || out.back() != t)) out.push_back(t);
  return out;
}

TEST_F(LevelCompletion, FiveCompletionsAnnounceTheirLevelsAndTheFifthLeadsToTheBonusLevel) {
  for (int i = 0; i < 5; ++i) complete_level(g());

  EXPECT_EQ(whole(watch.texts(4), "COMPLETED."),
            (std::vector<std::string>{"LEVEL 1 COMPLETED.", "LEVEL 2 COMPLETED.",
                                      "LEVEL 3 COMPLETED.", "LEVEL 4 COMPLETED.",
                                      "LEVEL 5 COMPLETED.", "BONUS LEVEL COMPLETED."}));
  EXPECT_EQ(whole(watch.texts(5), "!"),
            (std::vector<std::string>{"PREPARE FOR LEVEL 2!", "PREPARE FOR LEVEL 3!",
                                      "PREPARE FOR LEVEL 4!", "PREPARE FOR LEVEL 5!",
                                      "PREPARE FOR BONUS LEVEL!", "PREPARE FOR LEVEL 6!"}));
  for (const char* text : {"LEVEL 1 COMPLETED.", "LEVEL 5 COMPLETED.", "PREPARE FOR LEVEL 5!"}) {
    ASSERT_NE(watch.find(text[0] == 'L' ? 4 : 5, text), nullptr) << text;
    EXPECT_EQ(watch.find(text[0] == 'L' ? 4 : 5, text)->ink, 7) << text;
  }
  ASSERT_NE(watch.find(5, "PREPARE FOR BONUS LEVEL!"), nullptr);
  EXPECT_EQ(watch.find(5, "PREPARE FOR BONUS LEVEL!")->ink, 14);
  EXPECT_NE(watch.find(1, "BONUS!"), nullptr) << "no bonus level after the fifth completion";

  EXPECT_EQ(s().levels_in_cycle, 0);
  EXPECT_EQ(s().bonus_cycle_base, 5);
  EXPECT_EQ(s().level, 5);
  EXPECT_NE(row(1).find("Level: 6"), std::string::npos) << row(1);
}

TEST_F(LevelCompletion, EachCompletionMakesTheEnemyFaster) {
  float speed = s().enemy_speed, rise = s().enemy_rise;
  complete_level(g());
  speed = speed + 0.009f + 0.005f;
  rise = rise + 0.01f + 0.007f;
  EXPECT_EQ(s().enemy_speed, speed);
  EXPECT_EQ(s().enemy_rise, rise);

  // A completion with a bonus level spawns once more at the bonus level's end.
  s().levels_in_cycle = 4;
  complete_level(g());
  EXPECT_EQ(s().enemy_speed, speed + 0.009f + 0.005f + 0.005f);
  EXPECT_EQ(s().enemy_rise, rise + 0.01f + 0.007f + 0.007f);
}

// Whether the re-energizing was announced among the texts seen from the index `from` on.
bool reenergized_since(const test::RowWatch& watch, std::size_t from) {
  for (std::size_t i = from; i < watch.seen().size(); ++i)
    if (watch.seen()[i].text == "YOU HAVE BEEN RE-ENERGIZED") return true;
  return false;
}

struct EnergyCase {
  float levels_in_cycle, bonus_cycle_base, roll, energy;
  float level_after;
  bool reenergized;
};

TEST_F(LevelCompletion, FromLevelFifteenTheDieMayReenergize) {
  const EnergyCase cases[] = {
      {3, 10, 0, 3, 14, false},  // level 14: never
      {4, 10, 0, 3, 15, true},   // the first completion at 15 finds the die at 0
      {4, 10, 0, 12, 15, true},  // set to 10, not added
      {4, 10, 3, 3, 15, false},  // at 15 an old throw still decides
  };
  for (const EnergyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "completing into level " << c.level_after << ", die "
                                    << c.roll << ", energy " << c.energy);
    s().levels_in_cycle = c.levels_in_cycle;
    s().bonus_cycle_base = c.bonus_cycle_base;
    s().reenergize_roll = c.roll;
    s().energy = c.energy;
    const std::size_t seen_before = watch.seen().size();
    complete_level(g());
    EXPECT_EQ(s().level, c.level_after);
    EXPECT_EQ(s().reenergize_roll, c.roll);  // not thrown below 16
    EXPECT_EQ(s().energy, c.reenergized ? 10 : c.energy);
    const bool announced = reenergized_since(watch, seen_before);
    EXPECT_EQ(announced, c.reenergized);
  }
}

TEST_F(LevelCompletion, TheReenergizingIsAnnouncedOverRowsFourToSix) {
  s().levels_in_cycle = 4;
  s().bonus_cycle_base = 10;
  complete_level(g());
  const test::SeenText* top = watch.find(4, "!!!!!!!!!");
  const test::SeenText* middle = watch.find(5, "YOU HAVE BEEN RE-ENERGIZED");
  const test::SeenText* bottom = watch.find(6, "!!!!!!!!!");
  ASSERT_TRUE(top && middle && bottom);
  EXPECT_EQ(top->ink, 12);
  EXPECT_EQ(middle->ink, 14);
  EXPECT_EQ(bottom->ink, 12);
}

TEST_F(LevelCompletion, FromLevelSixteenTheDieIsThrownEveryTime) {
  // Seeds whose first number, times 5 and floored, shows each face of the die; only
  // a 0 re-energizes. Nothing draws a random number before the die in a completion
  // without a bonus level.
  struct Throw {
    float seed, face;
  };
  const Throw throws[] = {{43200, 1}, {43201, 2}, {43213, 3}, {43203, 4}, {43206, 0}, {43217, 0}};
  for (const Throw& t : throws) {
    SCOPED_TRACE(testing::Message() << "seed " << t.seed);
    Random reference;
    reference.seed_random(t.seed);
    ASSERT_EQ(std::floor(reference.random_unit() * 5), t.face);
    g().p.random.seed_random(t.seed);
    s().levels_in_cycle = 1;
    s().bonus_cycle_base = 15;
    s().energy = 3;
    const std::size_t seen_before = watch.seen().size();
    complete_level(g());
    EXPECT_EQ(s().level, 17);
    EXPECT_EQ(s().reenergize_roll, t.face);
    EXPECT_EQ(s().energy, t.face == 0 ? 10 : 3);
    const bool announced = reenergized_since(watch, seen_before);
    EXPECT_EQ(announced, t.face == 0);
  }
  // Without a bonus level before it, the message is written over the level's own
  // announcement: past the nine marks and the blanked cell, its end still shows.
  EXPECT_NE(watch.find(4, "!!!!!!!!! OMPLETED."), nullptr);
}

TEST_F(LevelCompletion, TheThirtiethCompletionEndsAtTheBoss) {
  s().levels_in_cycle = 4;
  s().bonus_cycle_base = 25;
  const float energy = s().energy;
  complete_level(g());
  EXPECT_NE(watch.find(5, "PREPARE FOR BONUS LEVEL!"), nullptr);
  EXPECT_NE(watch.find(4, "LEVEL 30 COMPLETED."), nullptr);
  EXPECT_NE(watch.find(12, "         You are at the boss!"), nullptr);
  EXPECT_EQ(s().boss_active, 1);
  EXPECT_EQ(s().level, 2);
  EXPECT_EQ(s().bonus_cycle_base, 30);
  EXPECT_EQ(s().energy, energy + 5);
  EXPECT_EQ(s().enemy_x, 20);
  EXPECT_EQ(s().enemy_y, 20);
}

TEST_F(LevelCompletion, AHitWorthTwoLevelsCompletesBothOneAfterTheOther) {
  // The fifth completion's bonus level runs inside the hit's loop, which goes on to
  // the sixth afterwards.
  s().levels_in_cycle = 4;
  s().level_hits = 19;
  s().banked_hits = 40;
  destroy_enemy(g());
  EXPECT_EQ(whole(watch.texts(4), " COMPLETED."),
            (std::vector<std::string>{"LEVEL 5 COMPLETED.", "BONUS LEVEL COMPLETED.",
                                      "LEVEL 6 COMPLETED."}));
  EXPECT_EQ(s().level, 6);
  EXPECT_EQ(s().level_hits, 0);
  EXPECT_EQ(s().banked_hits, 60);
}

TEST_F(LevelCompletion, EnteredFromAHitTheBossIsReplacedAtOnceByASpawn) {
  s().levels_in_cycle = 4;
  s().bonus_cycle_base = 25;
  s().level_hits = 9;
  destroy_enemy(g());
  EXPECT_EQ(s().boss_active, 1);
  EXPECT_FALSE(s().enemy_x == 20 && s().enemy_y == 20);
  // The boss drawn at (20, 20) has been erased.
  EXPECT_EQ(screen().pixel(30, 27), 0);
}

}  // namespace
}  // namespace kv

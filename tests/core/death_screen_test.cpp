#include "core/death_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/timing.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_reader.h"
#include "tests/support/test_names.h"

namespace kv {
namespace {

// One half of a pulse: 64 steps of 2000 pause steps. The screen starts at time 0
// with nothing before it, so its halves follow one another from there (polls that
// find no key add a millisecond now and then).
constexpr double kHalf = 64 * 2000 * kPauseStepSeconds;

struct DeathCase {
  const char* what;
  std::vector<double> key_times;  // in halves from the start of the screen
  bool ends;
  float pulses;      // finished pulses when it ended
  float last_level;  // loop_index at the end: 64 after a brightening, -1 after a darkening
};

void PrintTo(const DeathCase& c, std::ostream* out) {
  *out << c.what;
}

class DeathScreen : public ::testing::TestWithParam<DeathCase> {};

TEST_P(DeathScreen, EndsOnlyAsTheKeysAllow) {
  const DeathCase& c = GetParam();
  HeadlessOptions options;
  options.until_s = 20 * kHalf;
  for (const double t : c.key_times) options.keys.push_back({t * kHalf, "a"});
  test::Scenario scenario(options);
  Game& g = scenario.game;

  EXPECT_TRUE(scenario.ends_program([&] { death_screen(g); }));
  EXPECT_EQ(scenario.backend.reached_until(), !c.ends);
  if (c.ends) {
    EXPECT_EQ(g.s.death_pulses, c.pulses);
    EXPECT_EQ(g.s.loop_index, c.last_level);
    EXPECT_EQ(g.p.screen.mode(), ScreenMode::mode12);
  } else {
    EXPECT_GE(g.s.death_pulses, 9);
    EXPECT_EQ(g.p.screen.mode(), ScreenMode::mode13);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DeathScreen,
    ::testing::Values(
        DeathCase{"no key: it pulses on", {}, false, 0, 0},
        DeathCase{
            "a key in the first darkening ends it after the third brightening", {1.4}, true, 2, 64},
        DeathCase{"a key in the second darkening ends it after the third brightening",
                  {3.3},
                  true,
                  2,
                  64},
        DeathCase{"a key in the third darkening ends it after the fourth brightening",
                  {5.5},
                  true,
                  3,
                  64},
        DeathCase{
            "keys only while it brightens are thrown away", {0.5, 2.5, 4.5, 6.2}, false, 0, 0},
        // Pressed during the very last pause of the first darkening: used up by the
        // poll after it, too early to end anything and never seen as a mark.
        DeathCase{"a key waiting after the first darkening is used up",
                  {2.0 - 0.5 / 64.0 + 0.001 / kHalf},
                  false,
                  0,
                  0},
        // Pressed during the very last pause of the second darkening: the poll after it
        // finds the key and ends at once.
        DeathCase{"a key waiting after the second darkening ends it there",
                  {4.0 - 0.5 / 64.0 + 0.001 / kHalf},
                  true,
                  2,
                  -1}),
    test::NamedByWhat{});

TEST(DeathScreenShown, KeysTypedBeforeItAreThrownAway) {
  HeadlessOptions options;
  options.until_s = 20 * kHalf;
  test::Scenario scenario(options);
  Game& g = scenario.game;
  for (int i = 0; i < 20; ++i) g.p.keys.push("a");
  EXPECT_TRUE(scenario.ends_program([&] { death_screen(g); }));
  EXPECT_TRUE(scenario.backend.reached_until());
}

TEST(DeathScreenShown, TheGameIsResetAndTheMessagePulses) {
  HeadlessOptions options;
  options.until_s = 2.3 * kHalf;  // in the second brightening
  test::Scenario scenario(options);
  Game& g = scenario.game;
  g.s.energy = 0;
  g.s.level = 12;
  g.s.enemy_speed = 0.9f;
  g.s.player_name = "ZED";
  g.s.enemy_sprites_ready = 1;
  g.s.enemy_sprite_a.width = 29;

  EXPECT_TRUE(scenario.ends_program([&] { death_screen(g); }));
  EXPECT_EQ(g.s.level, 0);
  EXPECT_EQ(g.s.enemy_speed, 0);
  EXPECT_EQ(g.s.player_name, "");
  EXPECT_EQ(g.s.enemy_sprites_ready, 0);
  EXPECT_EQ(g.s.enemy_sprite_a.width, 0);
  EXPECT_EQ(g.s.death_pulses, 1);

  const Screen& screen = g.p.screen;
  ASSERT_EQ(screen.mode(), ScreenMode::mode13);
  EXPECT_EQ(test::row_text(screen, 12), std::string(13, ' ') + "You are dead!");
  // The background runs from red toward yellow while the white text runs the other
  // way; both stand at the level of the step being paused.
  const int level = static_cast<int>(g.s.loop_index);
  EXPECT_GT(level, 0);
  EXPECT_LT(level, 63);
  EXPECT_EQ(screen.palette()[0].r, 63);
  EXPECT_EQ(screen.palette()[0].g, level);
  EXPECT_EQ(screen.palette()[0].b, 0);
  EXPECT_EQ(screen.palette()[15].r, 63);
  EXPECT_EQ(screen.palette()[15].g, 63 - level);
  EXPECT_EQ(screen.palette()[15].b, 0);
  int text_pixels = 0;
  for (int y = 88; y < 96; ++y) {
    for (int x = 104; x < 208; ++x) text_pixels += screen.read_point(x, y) == 15;
  }
  EXPECT_GT(text_pixels, 40);
}

}  // namespace
}  // namespace kv

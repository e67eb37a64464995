/*
 * Checks what entering the boss stage shows and sets, what a hit does to the boss, and how the
 * last hit wins. The tests call enter_boss_stage first and only then overwrite state fields,
 * because entry itself sets the boss's place, energy and fire values. Hits arrive by boss_hit, or
 * by move_shots when a shot must find the boss. The fixture's player presses the key that the
 * announcement waits for.
 */
#include "progression/boss_stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame_loop.h"
#include "tests/progression/progression_fixture.h"
#include "weapons/shot_flight.h"

namespace kv {
namespace {

using BossStage = test::Progression;

TEST_F(BossStage, TheAnnouncementIsBlackOnVioletUntilAKeyThenTheBossWaitsAtTwentyTwenty) {
  Rgb background{}, text_colour{};
  // The colours are copied while the announcement is up, as the screen is back in mode 12 when
  // entry returns. The mode check keeps the play screen's palette from overwriting them.
  also = [&](const Screen& screen) {
    if (screen.mode() != ScreenMode::mode13) return;
    background = screen.palette()[0];
    text_colour = screen.palette()[1];
  };
  s().energy = 4;
  s().level = 0;
  enter_boss_stage(g());
  const test::SeenText* shown = watch.find(12, "         You are at the boss!");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->mode, ScreenMode::mode13);
  EXPECT_EQ(shown->ink, 1);
  EXPECT_EQ((std::vector<int>{background.r, background.g, background.b}),
            (std::vector<int>{63, 31, 63}));
  EXPECT_EQ((std::vector<int>{text_colour.r, text_colour.g, text_colour.b}),
            (std::vector<int>{0, 0, 0}));

  // The play screen again, the beams' purple restored, the boss drawn at (20, 20).
  EXPECT_EQ(screen().mode(), ScreenMode::mode12);
  const Rgb beam = screen().palette()[8];
  EXPECT_EQ((std::vector<int>{beam.r, beam.g, beam.b}), (std::vector<int>{63, 0, 15}));
  EXPECT_EQ(s().boss_active, 1);
  EXPECT_EQ(s().boss_energy, 10);
  EXPECT_EQ(s().energy, 9);
  EXPECT_EQ(s().level, 2);
  EXPECT_EQ(s().enemy_fire_boost, 50);
  EXPECT_EQ(s().enemy_fire_reload, 101);
  EXPECT_EQ(s().enemy_kind, 0);
  EXPECT_EQ(s().enemy_x, 20);
  EXPECT_EQ(s().enemy_y, 20);
  EXPECT_NE(screen().pixel(20, 21) + screen().pixel(21, 20), 0);
  EXPECT_NE(row(1).find("Boss energy: 10"), std::string::npos) << row(1);
  EXPECT_EQ(row(1).find("Level:"), std::string::npos) << row(1);

  // A second entry: energy again, the boss's back to ten.
  s().boss_energy = 3;
  // Entry adds 5 to the player's energy (4, 9, 14) but sets the boss's to 10 whatever was left of
  // it.
  enter_boss_stage(g());
  EXPECT_EQ(s().energy, 14);
  EXPECT_EQ(s().boss_energy, 10);
}

TEST_F(BossStage, TheStatusLineShowsTheBossEnergyFromBeforeEachHit) {
  enter_boss_stage(g());
  boss_hit(g());
  EXPECT_NE(row(1).find("Boss energy: 10"), std::string::npos) << row(1);
  boss_hit(g());
  EXPECT_NE(row(1).find("Boss energy: 9"), std::string::npos) << row(1);
  EXPECT_EQ(s().boss_energy, 8);
  EXPECT_EQ(s().level_hits, 2);
}

struct KnockBack {
  float x, dir, x_after, dir_after;
};

TEST_F(BossStage, AHitTurnsTheBossAndKnocksItAHundredPixelsTheNewWay) {
  enter_boss_stage(g());
  // Direction 0 becomes 1 and adds 100, direction 1 becomes 0 and subtracts 100. The knock is not
  // held to the 640-pixel screen: 580 becomes 680. Three hits leave the boss at 7, well short of a
  // win.
  const KnockBack cases[] = {{20, 0, 120, 1}, {580, 0, 680, 1}, {300, 1, 200, 0}};
  for (const KnockBack& c : cases) {
    SCOPED_TRACE(testing::Message() << "boss at " << c.x << " flying " << c.dir);
    s().enemy_x = c.x;
    s().enemy_dir = c.dir;
    boss_hit(g());
    EXPECT_EQ(s().enemy_x, c.x_after);
    EXPECT_EQ(s().enemy_dir, c.dir_after);
  }
  // Past the right edge, the next move brings it back and turns it.
  s().boss_energy = 5;
  s().enemy_x = 680;
  s().enemy_dir = 1;
  s().shots_in_flight = 1;
  frame_step(g());
  EXPECT_EQ(s().enemy_x, 605);
  EXPECT_EQ(s().enemy_dir, 0);
}

TEST_F(BossStage, APlayerShotHitsTheBossInsteadOfDestroyingIt) {
  enter_boss_stage(g());
  s().enemy_x = 300;
  s().enemy_y = 200;
  s().shot_table[1] = {310, 210};
  s().shots_in_flight = 1;
  // Spawning raises enemy_speed, so an unchanged speed shows that the boss was kept and not
  // replaced.
  const float speed = s().enemy_speed;
  move_shots(g());
  EXPECT_EQ(s().boss_energy, 9);
  EXPECT_EQ(s().shots_in_flight, 0);
  EXPECT_EQ(s().enemy_speed, speed) << "no new enemy was spawned";
  EXPECT_EQ(s().enemy_y, 200);
}

TEST_F(BossStage, EveryFrameOfTheStageKeepsTheBossLookA) {
  enter_boss_stage(g());
  // Both values differ from the stage's own, so the frame has to set them back.
  s().enemy_kind = 1;
  s().enemy_fire_reload = 0;
  frame_step(g());
  EXPECT_EQ(s().enemy_kind, 0);
  EXPECT_EQ(s().enemy_fire_reload, 101);
}

TEST_F(BossStage, TheTenthHitWinsTheGame) {
  enter_boss_stage(g());
  // With one energy left, a single hit stands for the tenth.
  s().boss_energy = 1;
  g().p.keys.push(" ");  // already waiting when the tune ends
  EXPECT_TRUE(sc.ends_program([&] { boss_hit(g()); }));
  EXPECT_EQ(screen().mode(), ScreenMode::mode13);
  EXPECT_NE(watch.find(12, "             Impossible!"), nullptr);
}

}  // namespace
}  // namespace kv

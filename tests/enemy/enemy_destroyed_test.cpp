#include "enemy/enemy_destroyed.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/frame_loop.h"
#include "core/play_setup.h"
#include "enemy/enemy_ship.h"
#include "enemy/enemy_sprites.h"
#include "platform/headless/screen_rgb.h"
#include "platform/rounding.h"
#include "platform/timing.h"
#include "tests/support/png_read.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_reader.h"

namespace kv {
namespace {

HeadlessOptions snapshot_at_start(const std::string& png) {
  HeadlessOptions options;
  options.snapshots.push_back({0.0, png});
  return options;
}

class EnemyDestroyed : public ::testing::Test {
 protected:
  explicit EnemyDestroyed(HeadlessOptions options = {}) : scenario(std::move(options)) {}
  void SetUp() override {
    g.p.screen.set_screen_mode(12);
    g.s.enemy_speed = 0.7f;
    g.s.weapon_type = 6;
    g.s.energy = 7;
    build_enemy_sprites(g);
  }
  void place(float x, float y, float kind, float dir = 0) {
    g.s.enemy_x = x;
    g.s.enemy_y = y;
    g.s.enemy_kind = kind;
    g.s.enemy_dir = dir;
    draw_enemy(g);
  }
  std::vector<std::uint8_t> screen_copy() const {
    const Screen& screen = g.p.screen;
    return {screen.pixels(), screen.pixels() + screen.width() * screen.height()};
  }
  test::Scenario scenario;
  Game& g = scenario.game;
};

struct ImmunityCase {
  float kind, weapon;
  bool destroyed;
};

TEST_F(EnemyDestroyed, TheSmokeMissileCannotHarmLookA) {
  const ImmunityCase cases[] = {{0, 5, false}, {1, 5, true}, {0, 4, true}, {0, 6, true}};
  for (const ImmunityCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "look " << c.kind << ", weapon " << c.weapon);
    g.p.screen.clear_screen();
    place(200, 150, c.kind);
    g.s.weapon_type = c.weapon;
    const float hits = g.s.level_hits;
    const auto before = screen_copy();
    const double start = g.p.timing.now();
    destroy_enemy(g);
    EXPECT_EQ(g.s.level_hits, c.destroyed ? hits + 1 : hits);
    EXPECT_EQ(g.s.enemy_dir, c.destroyed ? 1 : 0);
    EXPECT_EQ(g.p.timing.now() > start, c.destroyed);
    if (!c.destroyed) {
      EXPECT_EQ(screen_copy(), before);
      EXPECT_EQ(g.s.enemy_x, 200);
    }
  }
}

TEST_F(EnemyDestroyed, TheNextEnemyGoesTheOtherWay) {
  for (const float dir : {0.0f, 1.0f, 0.0f}) {
    place(200, 150, 1, dir);
    destroy_enemy(g);
    EXPECT_EQ(g.s.enemy_dir, dir == 0 ? 1 : 0);
  }
}

TEST_F(EnemyDestroyed, TheOldEnemyIsErasedAndANewOneSpawnedAndCounted) {
  place(200, 150, 1);
  const float speed = g.s.enemy_speed;
  g.s.shots_fired = 4;
  destroy_enemy(g);

  EXPECT_EQ(g.s.level_hits, 1);
  EXPECT_EQ(g.s.enemy_speed, speed + 0.005f);
  // The old area and its margin are black wherever the new enemy does not stand.
  const int nx = round_even(g.s.enemy_x), ny = round_even(g.s.enemy_y);
  const int nr = nx + 28 + 4 * static_cast<int>(g.s.enemy_kind);
  const int nb = ny + 14 + 10 * static_cast<int>(g.s.enemy_kind);
  for (int y = 148; y <= 176; ++y) {
    for (int x = 198; x <= 235; ++x) {
      if (x >= nx && x <= nr && y >= ny && y <= nb) continue;
      ASSERT_EQ(g.p.screen.read_point(x, y), 0) << x << "," << y;
    }
  }
  // The new enemy is drawn, and the status line counts the hit.
  EXPECT_NE(g.p.screen.read_point(nx, ny + 1) + g.p.screen.read_point(nx + 1, ny), 0);
  EXPECT_NE(test::row_text(g.p.screen, 1).find("Hits: 1 / 4"), std::string::npos)
      << test::row_text(g.p.screen, 1);
}

struct BankingCase {
  float hits_before, banked_before, hits_after, banked_after;
};

TEST_F(EnemyDestroyed, EveryTenthHitIsBanked) {
  const BankingCase cases[] = {
      {0, 0, 1, 0}, {8, 10, 9, 10}, {9, 0, 0, 10}, {9, 30, 0, 40}, {25, 0, 6, 20}};
  for (const BankingCase& c : cases) {
    SCOPED_TRACE(c.hits_before);
    place(200, 150, 1);
    g.s.level_hits = c.hits_before;
    g.s.banked_hits = c.banked_before;
    destroy_enemy(g);
    EXPECT_EQ(g.s.level_hits, c.hits_after);
    EXPECT_EQ(g.s.banked_hits, c.banked_after);
  }
}

TEST_F(EnemyDestroyed, AHitCountTooLargeToCountDownStillEndsTheHit) {
  // A loaded game may hold any count; one so large that taking ten away leaves it
  // unchanged banks nothing more, and the hit goes on to the new enemy.
  for (const float hits : {1e9f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(hits);
    place(200, 150, 1);
    g.s.level_hits = hits;
    g.s.banked_hits = 0;
    const float speed = g.s.enemy_speed;
    destroy_enemy(g);
    EXPECT_EQ(g.s.level_hits, hits);
    EXPECT_EQ(g.s.banked_hits, 0);
    EXPECT_EQ(g.s.enemy_speed, speed + 0.005f);
  }
}

class EnemyFlash : public EnemyDestroyed {
 protected:
  EnemyFlash() : EnemyDestroyed(snapshot_at_start(png())) {}
  ~EnemyFlash() override { std::filesystem::remove(png()); }
  static std::string png() { return test::temp_png("flash"); }
};

TEST_F(EnemyFlash, TheEnemyFlashesLightRedDuringThePause) {
  place(200, 150, 1);
  const double start = g.p.timing.now();
  destroy_enemy(g);
  EXPECT_GE(g.p.timing.now() - start, 1000 * kPauseStepSeconds - 1e-9);

  const auto shot = test::read_png(png());
  ASSERT_TRUE(shot.has_value());
  const std::array<std::uint8_t, 3> light_red = {component_8bit(63), component_8bit(21),
                                                 component_8bit(21)};
  const std::array<std::uint8_t, 3> black = {0, 0, 0};
  for (int y = 150; y <= 174; ++y) {
    for (int x = 200; x <= 232; ++x) ASSERT_EQ(shot->at(x, y), light_red) << x << "," << y;
  }
  EXPECT_EQ(shot->at(199, 160), black);
  EXPECT_EQ(shot->at(233, 160), black);
  EXPECT_EQ(shot->at(210, 175), black);
}

// In play: the ship stands under a look B enemy and fires once; the shot climbs
// through the frames, hits, and the next enemy sets off the other way.
TEST(EnemyDestroyedInPlay, AShotFromBelowDestroysTheEnemy) {
  HeadlessOptions options;
  options.start_time_of_day = 10 * 3600.0;
  test::Scenario scenario(options);
  Game& g = scenario.game;
  GameState& s = g.s;
  s.enemy_speed = 0.7f;
  s.laser_state = -1;
  s.energy = 7;
  setup_play_screen(g);
  s.heart_due_time = 10 * 3600.0f + 500;  // no heart in this short game
  g.p.screen.clear_screen();
  s.enemy_x = 300;
  s.enemy_y = 300;
  s.enemy_kind = 1;
  s.enemy_dir = 1;
  s.enemy_speed = 0.03f;  // it hardly moves while the shot climbs
  s.enemy_rise = 0;
  s.ship_x = 316;
  s.ship_y = 460;
  g.p.keys.push(" ");

  int frame = 0;
  while (s.level_hits == 0 && frame < 60) {
    frame_step(g);
    ++frame;
  }
  ASSERT_EQ(s.level_hits, 1) << "no hit in " << frame << " frames";
  EXPECT_GT(frame, 20);  // the shot had to climb from the ship to the enemy
  EXPECT_EQ(s.enemy_dir, 0);
  EXPECT_EQ(s.enemy_speed, 0.03f + 0.005f);
  EXPECT_EQ(s.shots_in_flight, 0);
  EXPECT_NE(test::row_text(g.p.screen, 1).find("Hits: 1 / 1"), std::string::npos)
      << test::row_text(g.p.screen, 1);
  // The destroyed enemy is gone from its place, wherever the new one does not stand
  // (a passing white star may be there).
  const int nx = round_even(s.enemy_x), ny = round_even(s.enemy_y);
  const int nr = nx + 28 + 4 * static_cast<int>(s.enemy_kind);
  const int nb = ny + 14 + 10 * static_cast<int>(s.enemy_kind);
  for (int y = 299; y <= 325; ++y) {
    for (int x = 299; x <= 334; ++x) {
      if (x >= nx && x <= nr && y >= ny && y <= nb) continue;
      const int a = g.p.screen.read_point(x, y);
      ASSERT_TRUE(a == 0 || a == 15) << a << " at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace kv

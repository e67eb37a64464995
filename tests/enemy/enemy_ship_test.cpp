/*
 * Checks how the enemy is placed, moved, drawn and erased. The tests put position, look and motion
 * straight into the game state, call one function, and compare the state or single pixels with
 * values worked out by hand. The looks must be built before the enemy can be drawn, which ready
 * does; SetUp leaves them unbuilt because one test needs the very first spawn. Longer runs then
 * check that the weave stays within its bounds and leaves no trail.
 */
#include "enemy/enemy_ship.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "enemy/enemy_sprites.h"
#include "platform/rounding.h"
#include "tests/support/scenario.h"

namespace kv {
namespace {

class EnemyShip : public ::testing::Test {
 protected:
  void SetUp() override {
    g.p.screen.set_screen_mode(12);
    g.s.enemy_speed = 0.7f;
    g.s.scroll_speed = 1;
  }
  // The looks are built; the screen is clear and the enemy stands where it is put.
  void ready(float x, float y, float kind) {
    // Sets only the place and the look. Direction, climb, speed and shots keep their values, so a
    // loop over cases has to set those it depends on.
    build_enemy_sprites(g);
    g.s.enemy_x = x;
    g.s.enemy_y = y;
    g.s.enemy_kind = kind;
  }
  // Every lit pixel of the screen lies inside the rectangle (looking only within
  // `reach` pixels of it, when given).
  bool only_inside(int left, int top, int right, int bottom, int reach = 640) const {
    const Screen& screen = g.p.screen;
    // The default reach covers the whole 640 by 480 screen. A smaller one keeps a check made on
    // each frame quick, but misses pixels farther away.
    for (int y = std::max(0, top - reach); y < std::min(screen.height(), bottom + reach); ++y) {
      for (int x = std::max(0, left - reach); x < std::min(screen.width(), right + reach); ++x) {
        const bool inside = x >= left && x <= right && y >= top && y <= bottom;
        if (!inside && screen.pixel(x, y) != 0) return false;
      }
    }
    return true;
  }
  test::Scenario scenario;
  Game& g = scenario.game;
};

struct ClampCase {
  float x, y, want_x, want_y;
};

TEST_F(EnemyShip, ClampKeepsTheEnemyInItsBounds) {
  // The bounds are 1 to 605 across and 15 to 420 down. Each value is clamped by itself, and one
  // that is already inside, such as 1.8, comes back unchanged.
  const ClampCase cases[] = {
      {619, 200, 605, 200}, {605.5f, 200, 605, 200}, {20, 10, 20, 15},    {20, 14.9f, 20, 15},
      {20, 449, 20, 420},   {20, 421, 20, 420},      {0.5f, 300, 1, 300}, {1.8f, 15, 1.8f, 15},
  };
  for (const ClampCase& c : cases) {
    g.s.enemy_x = c.x;
    g.s.enemy_y = c.y;
    clamp_enemy(g);
    EXPECT_EQ(g.s.enemy_x, c.want_x) << "from " << c.x << "," << c.y;
    EXPECT_EQ(g.s.enemy_y, c.want_y) << "from " << c.x << "," << c.y;
  }
}

TEST_F(EnemyShip, SpawnSpeedsUpAndPlacesFromThreeDrawsXFirst) {
  build_enemy_sprites(g);
  for (int spawn = 0; spawn < 50; ++spawn) {
    // A copy of the generator gives the coming draws without using them up. The order matters: x,
    // then y, then the look.
    Random next = g.p.random;  // the same draws the spawn will make
    const float x = std::floor(next.random_unit() * 600.0f) + 20.0f;
    const float y = std::floor(next.random_unit() * 440.0f) + 10.0f;
    // A draw below 0.45 gives look B, which is a little less than half of the enemies.
    const float kind = next.random_unit() < 0.45f ? 1.0f : 0.0f;
    const float speed = g.s.enemy_speed + 0.005f;
    const float rise = g.s.enemy_rise + 0.007f;

    spawn_enemy(g);
    EXPECT_EQ(g.s.enemy_x, std::fmin(x, 605.0f));
    EXPECT_EQ(g.s.enemy_y, std::fmax(15.0f, std::fmin(y, 420.0f)));
    EXPECT_EQ(g.s.enemy_kind, kind);
    EXPECT_EQ(g.s.enemy_speed, speed);
    EXPECT_EQ(g.s.enemy_rise, rise);
  }
}

TEST_F(EnemyShip, TheFirstEnemyIsTheSecondSpawn) {
  spawn_enemy(g);  // the sprites are not built yet: this builds them and spawns again
  EXPECT_EQ(g.s.enemy_sprites_ready, 1.0f);
  // Each of the two spawns adds its 0.005. The sum is written in the same steps because the
  // comparison is exact.
  EXPECT_EQ(g.s.enemy_speed, 0.7f + 0.005f + 0.005f);
  EXPECT_FLOAT_EQ(g.s.enemy_speed, 0.71f);
  EXPECT_FLOAT_EQ(g.s.enemy_rise, 0.014f);
}

TEST_F(EnemyShip, SpawningLeavesTheOldImageOnScreen) {
  ready(100, 100, 0);
  draw_enemy(g);
  spawn_enemy(g);
  // Spawning does not erase, so a caller that replaces an enemy has to call erase_enemy first,
  // while the state still holds the old place.
  EXPECT_EQ(g.p.screen.read_point(100, 101), 4);  // the old look A's left edge
}

// One frame's input and result. A dir of 0 moves left and 1 right; climb is the height still to be
// climbed after a turn.
struct MoveCase {
  const char* what;
  float x, y, kind, dir, climb, shots, scroll;
  float want_x, want_y, want_dir, want_climb;
};

// A turn sets the climb to 10 and its first part is taken in the same frame: at 2.5 the enemy goes
// to 1.8, turns, and rises 0.3 + 0.014, which leaves 9.686. The scroll speed adds 0.02 times
// itself to y, so 5 gives 0.1 and -10 gives -0.2, but not during a climb and not at speeds 1 and
// -1. The pull down stops at 322 for look A and at 318 for look B.
TEST_F(EnemyShip, OneFrameOfMotion) {
  // Speed 0.7 and rise 0.014 for every case; "shots" is the number of shots in flight.
  const MoveCase cases[] = {
      {"turns at the left edge", 2.5f, 200, 0, 0, 0, 1, 1,  //
       2.5f - 0.7f, 200 - (0.3f + 0.014f), 1, 10 - (0.3f + 0.014f)},
      {"turns at the right edge", 604, 200, 0, 1, 0, 1, 1,  //
       604 + 0.7f, 200 - (0.3f + 0.014f), 0, 10 - (0.3f + 0.014f)},
      {"2 is not yet past the left edge", 2.7f, 200, 0, 0, 0, 1, 1,  //
       2.7f - 0.7f, 200 - 0.014f, 0, 0},
      {"no shot in flight: slower and climbing faster", 300, 200, 0, 1, 0, 0, 1,  //
       300 + (0.7f - 0.03f), 200 - 0.014f - 0.03f, 1, 0},
      {"no shot in flight while climbing", 300, 200, 0, 1, 5, 0, 1,  //
       300 + (0.7f - 0.03f), 200 - (0.3f + 0.014f - 0.03f), 1, 5 - (0.3f + 0.014f - 0.03f)},
      {"forward speed 5 pulls look A down", 300, 321, 0, 1, 0, 1, 5,  //
       300.7f, 321 - 0.014f + 0.1f, 1, 0},
      {"look A at 322 is low enough", 300, 322, 0, 1, 0, 1, 5,  //
       300.7f, 322 - 0.014f, 1, 0},
      {"look B's limit counts its width term", 300, 317, 1, 1, 0, 1, 5,  //
       300.7f, 317 - 0.014f + 0.1f, 1, 0},
      {"look B at 318 is low enough", 300, 318, 1, 1, 0, 1, 5,  //
       300.7f, 318 - 0.014f, 1, 0},
      {"forward speed 1 has no pull", 300, 200, 0, 1, 0, 1, 1,  //
       300.7f, 200 - 0.014f, 1, 0},
      {"backward speed -1 has no push", 300, 200, 0, 1, 0, 1, -1,  //
       300.7f, 200 - 0.014f, 1, 0},
      {"backward speed -10 pushes up", 300, 200, 0, 1, 0, 1, -10,  //
       300.7f, 200 - 0.014f - 0.2f, 1, 0},
      {"no push at 50 or above", 300, 50, 0, 1, 0, 1, -10,  //
       300.7f, 50 - 0.014f, 1, 0},
      {"the pull waits while climbing", 300, 200, 0, 1, 4, 1, 10,  //
       300.7f, 200 - (0.3f + 0.014f), 1, 4 - (0.3f + 0.014f)},
      {"climbing ends at the clamp", 300, 15.1f, 0, 1, 4, 1, 1,  //
       300.7f, 15, 1, 4 - (0.3f + 0.014f)},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    ready(c.x, c.y, c.kind);
    // move_enemy changes direction, climb and position, so each case sets its whole input again.
    g.s.enemy_rise = 0.014f;
    g.s.enemy_dir = c.dir;
    g.s.enemy_climb = c.climb;
    g.s.shots_in_flight = c.shots;
    g.s.scroll_speed = c.scroll;
    move_enemy(g);
    // The expected sums may round in another order than the code's, so they are compared within a
    // few float steps; the direction must match exactly.
    EXPECT_FLOAT_EQ(g.s.enemy_x, c.want_x);
    EXPECT_FLOAT_EQ(g.s.enemy_y, c.want_y);
    EXPECT_EQ(g.s.enemy_dir, c.want_dir);
    EXPECT_FLOAT_EQ(g.s.enemy_climb, c.want_climb);
  }
}

TEST_F(EnemyShip, MovingLeftFrom2Point5GivesExactly1Point8) {
  ready(2.5f, 200, 0);
  // With no shot in flight the enemy would move 0.03 slower, and the result would not be the plain
  // 2.5 - 0.7.
  g.s.shots_in_flight = 1;
  move_enemy(g);
  EXPECT_EQ(g.s.enemy_x, 2.5f - 0.7f);  // the clamp only acts below 1
  EXPECT_EQ(g.s.enemy_dir, 1);
  // No spawn has raised enemy_rise in this test, so it adds nothing to the climb.
  EXPECT_EQ(g.s.enemy_climb, 10 - (0.3f + 0.0f));
}

TEST_F(EnemyShip, WeavingLeavesNoTrail) {
  // Long enough to bounce off both sides, climb, drift down and be pushed up again.
  // A column the enemy has just left may stand for one frame: the next frame's ring
  // takes it away. Anything older is a trail.
  for (const float kind : {0.0f, 1.0f}) {
    SCOPED_TRACE(kind);
    g.p.screen.clear_screen();
    ready(560, 300, kind);
    g.s.enemy_speed = 1.9f;
    g.s.enemy_rise = 0.014f;
    g.s.enemy_dir = 1;
    // Look A is 29 by 15 pixels and look B 33 by 25.
    const int width = 29 + 4 * static_cast<int>(kind);
    const int height = 15 + 10 * static_cast<int>(kind);
    int last_left = round_even(g.s.enemy_x);
    int last_top = round_even(g.s.enemy_y);
    for (int frame = 0; frame < 800; ++frame) {
      // The first half pulls the enemy down and the second pushes it up, so trails are looked for
      // in both directions.
      g.s.scroll_speed = frame < 400 ? 10.0f : -10.0f;
      // Switching between a shot and none changes the step between 1.9 and 1.87, so the enemy is
      // drawn from many different fractions of a pixel.
      g.s.shots_in_flight = static_cast<float>(frame % 2);
      move_enemy(g);
      const int left = round_even(g.s.enemy_x);
      const int top = round_even(g.s.enemy_y);
      // The allowed area joins this frame's rectangle with the last one's. The enemy moves about 2
      // pixels a frame, so anything left behind is near enough for a reach of 40 to find it.
      ASSERT_TRUE(only_inside(std::min(left, last_left), std::min(top, last_top),
                              std::max(left, last_left) + width - 1,
                              std::max(top, last_top) + height - 1, 40))
          << "frame " << frame << " at " << g.s.enemy_x << "," << g.s.enemy_y;
      last_left = left;
      last_top = top;
    }
    // At the end the whole screen is searched, and only the band that the trail ring clears is
    // allowed around the enemy: 3 pixels left and below, 2 above and right.
    EXPECT_TRUE(
        only_inside(last_left - 3, last_top - 2, last_left + width + 1, last_top + height + 2));
  }
}

TEST_F(EnemyShip, TheWeaveTurnsAtBothEdges) {
  ready(300, 200, 0);
  g.s.enemy_dir = 0;
  g.s.shots_in_flight = 1;
  int turns = 0;
  float dir = g.s.enemy_dir;
  // At 0.7 a frame the enemy needs about 430 frames to the left edge and about 860 more to the
  // right one, so 2000 frames cover both turns.
  for (int frame = 0; frame < 2000; ++frame) {
    move_enemy(g);
    ASSERT_GE(g.s.enemy_x, 1.0f);
    ASSERT_LE(g.s.enemy_x, 605.0f);
    if (g.s.enemy_dir != dir) ++turns;
    dir = g.s.enemy_dir;
  }
  EXPECT_GE(turns, 2);
}

TEST_F(EnemyShip, APutPastTheRightEdgeIsClampedAndPutAgain) {
  for (const float x : {620.0f, 700.0f}) {
    SCOPED_TRACE(x);
    g.p.screen.clear_screen();
    // Look A reaches 28 pixels past its x, so from 620 it would end at 648, off the 640-pixel
    // screen. The put then falls back to the enemy's own bound of 605.
    ready(x, 200, 0);
    draw_enemy(g);
    EXPECT_EQ(g.s.enemy_x, 605);
    EXPECT_EQ(g.p.screen.read_point(605, 200), 4);  // look A's top-left corner
    EXPECT_EQ(g.p.screen.read_point(633, 214), 0);  // its bottom-right corner is dark
    EXPECT_EQ(g.p.screen.read_point(632, 213), 4);
  }
}

TEST_F(EnemyShip, DrawingHoldsTheEnemyWithinTheScreenOnly) {
  // The put itself keeps x within 0..635, not within the enemy's bounds.
  for (const auto& [x, want] : {std::pair{-6.0f, 0.0f}, {0.4f, 0.4f}, {608.0f, 608.0f}}) {
    SCOPED_TRACE(x);
    g.p.screen.clear_screen();
    ready(x, 200, 0);
    draw_enemy(g);
    EXPECT_EQ(g.s.enemy_x, want);
    EXPECT_EQ(g.p.screen.read_point(round_even(want), 200), 4);  // look A's top-left corner
  }
}

TEST_F(EnemyShip, ANearlyFullPutAtTheEdgeStays) {
  ready(611, 200, 0);  // look A from 611 ends at 639: still on the screen
  draw_enemy(g);
  EXPECT_EQ(g.s.enemy_x, 611);
  EXPECT_EQ(g.p.screen.read_point(611, 200), 4);
}

TEST_F(EnemyShip, EraseBlanksTheAreaWithItsMargin) {
  for (const float kind : {0.0f, 1.0f}) {
    SCOPED_TRACE(kind);
    ready(100, 100, kind);
    // A lit background makes the blanked pixels stand out and shows where the erasing stops.
    g.p.screen.fill_box(0, 0, 639, 479, 7);
    erase_enemy(g);
    // Look A ends at 128 across and 114 down, so the margin is 3 pixels on the right and 2 below,
    // with 2 on the left and top. Look B is 4 wider and 10 higher.
    const int right = 131 + 4 * static_cast<int>(kind);
    const int bottom = 116 + 10 * static_cast<int>(kind);
    EXPECT_TRUE(g.p.screen.read_point(98, 98) == 0 && g.p.screen.read_point(right, bottom) == 0);
    EXPECT_EQ(g.p.screen.read_point(97, 100), 7);
    EXPECT_EQ(g.p.screen.read_point(100, 97), 7);
    EXPECT_EQ(g.p.screen.read_point(right + 1, 100), 7);
    EXPECT_EQ(g.p.screen.read_point(100, bottom + 1), 7);
  }
}

TEST_F(EnemyShip, TheTrailRingLeavesTheInsideAlone) {
  ready(100, 100, 0);
  g.p.screen.fill_box(0, 0, 639, 479, 7);
  erase_enemy_trail(g);
  const Screen& screen = g.p.screen;
  // The ring: one pixel all round, two on top and right, three on the left and bottom.
  for (const auto& [x, y] : {std::pair{99, 100},
                             {97, 100},
                             {98, 98},
                             {129, 100},
                             {130, 98},
                             {100, 115},
                             {100, 117},
                             {97, 117}}) {
    EXPECT_EQ(screen.read_point(x, y), 0) << x << "," << y;
  }
  // The enemy's own rectangle, 100 to 128 by 100 to 114, keeps its pixels, corners included. The
  // other points lie one pixel outside the ring and show that it is no wider than it should be.
  for (const auto& [x, y] : {std::pair{100, 100},
                             {128, 114},
                             {96, 100},
                             {100, 97},
                             {131, 100},
                             {100, 118},
                             {110, 107}}) {
    EXPECT_EQ(screen.read_point(x, y), 7) << x << "," << y;
  }
}

}  // namespace
}  // namespace kv

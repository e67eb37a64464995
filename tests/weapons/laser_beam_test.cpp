#include "weapons/laser_beam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "platform/keyboard.h"
#include "tests/support/picture_log.h"
#include "tests/support/play_start.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_reader.h"

namespace kv {
namespace {

constexpr int kBackground = 3;  // cyan, so that the black erase shows
constexpr int kRed = 4;
constexpr int kGrey = 8;

// Which of the beam's three columns (x - 1, x, x + 1) hold `colour` from `top` to
// `bottom`, as "#" for each column that does all the way and "." for one that never
// does; anything in between reads "?".
std::string columns_in(const Screen& screen, int x, int top, int bottom, int colour) {
  std::string out;
  for (int cx = x - 1; cx <= x + 1; ++cx) {
    int n = 0;
    for (int y = top; y <= bottom; ++y) n += screen.pixel(cx, y) == colour;
    out += n == bottom - top + 1 ? '#' : n == 0 ? '.' : '?';
  }
  return out;
}

// The beam drawn straight by laser_step on a plain screen, each picture the player
// was shown kept.
class LaserStep : public ::testing::Test {
 protected:
  void SetUp() override {
    g.p.screen.set_screen_mode(12);
    g.p.screen.fill_box(0, 0, 639, 479, kBackground);
    g.s.laser_state = 1;
    g.s.ship_x = 300;
    g.s.ship_y = 400;
    g.s.enemy_x = 290;
    g.s.enemy_y = 100;
    g.s.enemy_kind = 0;
  }

  const Screen& screen() const { return g.p.screen; }

  test::LoggedGame run;
  test::PictureLog& machine = run.machine;
  Game& g = run.game;
};

TEST_F(LaserStep, TheBeamIsShownAsARedLineThenARedBarThenAGreyBar) {
  EXPECT_EQ(laser_step(g), 1);
  EXPECT_EQ(g.s.laser_state, 0);
  // A hit: from inside the enemy (y 110) down to the ship's reference point.
  std::vector<Screen> shown = machine.pictures();
  shown.push_back(g.p.screen);  // the finished beam, shown at the next wait
  ASSERT_EQ(shown.size(), 3u);
  const struct {
    int colour;
    std::string columns;
  } stages[] = {{kRed, ".#."}, {kRed, "###"}, {kGrey, "###"}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(columns_in(shown[i], 300, 110, 400, stages[i].colour), stages[i].columns);
    EXPECT_EQ(columns_in(shown[i], 300, 109, 109, kBackground), "###");
    EXPECT_EQ(columns_in(shown[i], 300, 401, 401, kBackground), "###");
    EXPECT_EQ(shown[i].pixel(298, 250), kBackground);
    EXPECT_EQ(shown[i].pixel(302, 250), kBackground);
  }
  // The two waits hold the red stages on the screen for a clock tick each at most.
  EXPECT_GT(machine.clock().now(), 0.0);
  EXPECT_LE(machine.clock().now(), 2 * kTickSeconds);
}

TEST_F(LaserStep, TheNextStepErasesTheWholeBarAndWhatLayInIt) {
  ASSERT_EQ(laser_step(g), 1);
  g.p.screen.plot_point(301, 200, 14);
  machine.clear();
  EXPECT_EQ(laser_step(g), 0);
  EXPECT_EQ(g.s.laser_state, -1);
  EXPECT_EQ(columns_in(screen(), 300, 110, 400, 0), "###");
  EXPECT_EQ(columns_in(screen(), 300, 109, 109, kBackground), "###");
  EXPECT_EQ(columns_in(screen(), 300, 401, 401, kBackground), "###");
  EXPECT_EQ(screen().pixel(302, 200), kBackground);
  // The erase draws in one go and waits for nothing.
  EXPECT_TRUE(machine.pictures().empty());
}

TEST_F(LaserStep, HitsWhenTheShipIsUnderTheEnemysHitZoneOnly) {
  struct Case {
    float kind;
    float ship_x;
    int hit;
  };
  for (const Case& c : {Case{0, 100, 0}, Case{0, 101, 1}, Case{0, 124, 1}, Case{0, 125, 0},
                        Case{1, 100, 0}, Case{1, 101, 1}, Case{1, 132, 1}, Case{1, 133, 0}}) {
    SCOPED_TRACE(testing::Message() << "look " << c.kind << ", ship at " << c.ship_x);
    g.p.screen.fill_box(0, 0, 639, 479, kBackground);
    g.s.laser_state = 1;
    g.s.enemy_x = 100.5f;
    g.s.enemy_y = 200;
    g.s.enemy_kind = c.kind;
    g.s.ship_x = c.ship_x;
    g.s.ship_y = 400;
    EXPECT_EQ(laser_step(g), c.hit);
    // A hit stops inside the enemy; a miss goes on up into the status row.
    const int top = c.hit ? 210 : 14;
    const int x = static_cast<int>(c.ship_x);
    EXPECT_EQ(columns_in(screen(), x, top, 400, kGrey), "###");
    EXPECT_EQ(columns_in(screen(), x, top - 1, top - 1, kBackground), "###");
  }
}

TEST_F(LaserStep, TheFarEndFollowsTheEnemyOnAHitAndTheScreenEdgeOnAMiss) {
  struct Case {
    const char* what;
    float enemy_x, enemy_y;
    int top, bottom;  // the grey bar's rows
    int hit;
  };
  for (const Case& c : {
           Case{"hit, enemy below the ship", 290, 350, 300, 360, 1},
           Case{"miss, enemy above the ship", 400, 200, 14, 300, 0},
           Case{"miss, enemy below the ship: clipped at the bottom row", 400, 310, 300, 479, 0},
       }) {
    SCOPED_TRACE(c.what);
    g.p.screen.fill_box(0, 0, 639, 479, kBackground);
    g.s.laser_state = 1;
    g.s.enemy_x = c.enemy_x;
    g.s.enemy_y = c.enemy_y;
    g.s.ship_y = 300;
    EXPECT_EQ(laser_step(g), c.hit);
    EXPECT_EQ(columns_in(screen(), 300, c.top, c.bottom, kGrey), "###");
    EXPECT_EQ(columns_in(screen(), 300, c.top - 1, c.top - 1, kBackground), "###");
    if (c.bottom < 479) {
      EXPECT_EQ(columns_in(screen(), 300, c.bottom + 1, c.bottom + 1, kBackground), "###");
    }
    // The erase takes back exactly the same rows.
    EXPECT_EQ(laser_step(g), 0);
    EXPECT_EQ(columns_in(screen(), 300, c.top, c.bottom, 0), "###");
  }
}

// The deathray in play: space asks for a beam, the next frame draws it and destroys
// a lined-up enemy, the one after erases it.
class Deathray : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_play(sc);
    s().deathray = -1;
    s().ship_x = 300;
    s().ship_y = 460;
    frame();
    park_enemy(290);
  }

  // The enemy high up; at x 290 its hit zone spans the ship's column.
  void park_enemy(float x) {
    s().enemy_x = x;
    s().enemy_y = 150;
    s().enemy_kind = 0;
    s().enemy_speed = 0;
    s().enemy_rise = 0;
  }

  void frame(const std::string& key = "") { test::play_frame(sc, key); }

  GameState& s() { return sc.game.s; }
  const Screen& screen() const { return sc.game.p.screen; }

  test::Scenario sc;
};

TEST_F(Deathray, SpaceCountsAShotAndTheNextFrameDrawsTheBeamAndDestroysTheEnemy) {
  frame(" ");
  EXPECT_EQ(s().laser_state, 1);
  EXPECT_EQ(s().shots_fired, 1);
  EXPECT_EQ(s().shots_in_flight, 0);
  EXPECT_EQ(test::row_text(screen(), 1).substr(15, 11), "Hits: 0 / 1");
  EXPECT_EQ(s().level_hits, 0);  // nothing is drawn or hit before the next frame

  frame(kKeyRight);  // held still under the beam
  EXPECT_EQ(s().level_hits, 1);
  EXPECT_EQ(s().ship_x, 300);
  EXPECT_EQ(s().laser_state, 0);
  ASSERT_TRUE(s().enemy_x > 302 || s().enemy_x + 40 < 299) << "the new enemy covers the beam";
  // The grey bar from inside the enemy down to the ship's barrel; the part within the
  // enemy's erased rectangle (down to y 166) went with it.
  EXPECT_EQ(columns_in(screen(), 300, 167, 439, kGrey), "###");
  EXPECT_EQ(columns_in(screen(), 300, 160, 166, 0), "###");

  frame(kKeyRight);
  EXPECT_EQ(s().laser_state, -1);
  EXPECT_EQ(s().ship_x, 310);
  EXPECT_EQ(columns_in(screen(), 300, 167, 439, 0), "###");
}

TEST_F(Deathray, AMissLeavesTheEnemyAndStillCountsTheShot) {
  park_enemy(400);
  frame(" ");
  frame();
  EXPECT_EQ(s().level_hits, 0);
  EXPECT_EQ(s().shots_fired, 1);
  EXPECT_EQ(columns_in(screen(), 300, 14, 439, kGrey), "###");
}

TEST_F(Deathray, SpaceUnderABeamDrawsANewOneInsteadOfErasing) {
  park_enemy(400);
  frame(" ");
  frame();
  frame(" ");
  EXPECT_EQ(s().shots_fired, 2);
  EXPECT_EQ(s().laser_state, 1);
  frame();
  EXPECT_EQ(s().laser_state, 0);
  EXPECT_EQ(columns_in(screen(), 300, 16, 439, kGrey), "###");
  frame();
  EXPECT_EQ(s().laser_state, -1);
  EXPECT_EQ(columns_in(screen(), 300, 16, 439, 0), "###");
}

TEST_F(Deathray, TheSmokeMissileLeavesLookAWhole) {
  s().weapon_type = 5;
  frame(" ");
  frame();
  EXPECT_EQ(s().level_hits, 0);
  EXPECT_EQ(s().enemy_speed, 0);  // no new enemy either
  EXPECT_NEAR(s().enemy_x, 290, 1);
}

}  // namespace
}  // namespace kv

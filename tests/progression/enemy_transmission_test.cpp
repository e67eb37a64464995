#include "progression/enemy_transmission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/picture_log.h"
#include "tests/support/play_start.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_reader.h"

namespace kv {
namespace {

constexpr int kBeam = 8;
const std::string kMessage = "Hey! You're cheating!";

// Every pixel with ink in the cells of one text row from `first` to `last` column.
std::vector<int> ink_in(const Screen& screen, int row, int first, int last) {
  std::vector<int> ink;
  for (int y = (row - 1) * 16; y < row * 16; ++y) {
    for (int x = (first - 1) * 8; x < last * 8; ++x) {
      if (screen.pixel(x, y) != 0) ink.push_back(screen.pixel(x, y));
    }
  }
  return ink;
}

// The transmission called straight on a black play screen, each picture the player
// was shown kept.
class EnemyTransmission : public ::testing::Test {
 protected:
  void SetUp() override {
    g.p.screen.set_screen_mode(12);
    g.s.enemy_x = 300;
    g.s.enemy_y = 150;
    g.s.ship_x = 400;
    g.s.ship_y = 460;
  }

  const Screen& screen() const { return g.p.screen; }

  test::LoggedGame run;
  test::PictureLog& machine = run.machine;
  Game& g = run.game;
};

TEST_F(EnemyTransmission, BeforeAnyFireAClearBlanksOnlyTheTopLeftPixel) {
  g.p.screen.fill_box(0, 0, 639, 479, 3);
  enemy_transmission(g, 0);
  int changed = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) changed += screen().pixel(x, y) != 3;
  }
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(screen().pixel(0, 0), 0);
}

TEST_F(EnemyTransmission, FiringBeamsAtTheShipTypesTheMessageAndBlanksItsRows) {
  // Text on the rows the transmission blanks shows how far the blanking reaches.
  g.p.text.set_text_color(7);
  for (const float row : {2, 3, 4}) {
    g.p.text.locate_text(row, 1);
    g.p.text.print_line(std::string(40, 'X'));
  }
  g.p.text.set_text_color(15);
  machine.clear();

  enemy_transmission(g, 1);

  // From inside the enemy to one pixel right of the ship's reference point.
  const std::vector<Screen>& shown = machine.pictures();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().pixel(304, 160), kBeam);
  EXPECT_EQ(shown.front().pixel(401, 460), kBeam);
  EXPECT_EQ(test::row_text(shown.front(), 3), std::string(40, 'X'));

  // The whole message stands at row 3 from column 2, in the beam's colour.
  int with_message = 0;
  for (const Screen& picture : shown) {
    if (test::row_text(picture, 3) != "X" + kMessage + std::string(18, 'X')) continue;
    ++with_message;
    EXPECT_EQ(ink_in(picture, 3, 2, 22), std::vector<int>(ink_in(picture, 3, 2, 22).size(), 8));
  }
  EXPECT_GT(with_message, 0);

  // Rows 2 to 4 are blanked as far as the three black lines reach; the beam stays.
  EXPECT_EQ(test::row_text(screen(), 2), std::string(35, ' ') + std::string(5, 'X'));
  EXPECT_EQ(test::row_text(screen(), 3), std::string(22, ' ') + std::string(18, 'X'));
  EXPECT_EQ(test::row_text(screen(), 4), std::string(20, ' ') + std::string(20, 'X'));
  EXPECT_EQ(screen().pixel(304, 160), kBeam);
  EXPECT_EQ(screen().pixel(401, 460), kBeam);
  // The message and its two waits of half a second.
  EXPECT_GT(machine.clock().now(), 1.0);
}

TEST_F(EnemyTransmission, EachCallClearsTheLastBeamAndAFireDrawsANewOneFromWhereBothAreNow) {
  enemy_transmission(g, 1);
  g.s.enemy_x = 100;
  g.s.enemy_y = 100;
  g.s.ship_x = 500;
  enemy_transmission(g, 1);
  EXPECT_EQ(screen().pixel(304, 160), 0);
  EXPECT_EQ(screen().pixel(401, 460), 0);
  EXPECT_EQ(screen().pixel(104, 110), kBeam);
  EXPECT_EQ(screen().pixel(501, 460), kBeam);

  enemy_transmission(g, 0);
  EXPECT_EQ(screen().pixel(104, 110), 0);
  EXPECT_EQ(screen().pixel(501, 460), 0);
}

// The always-hit laser in play.
class AlwaysHitLaser : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_play(sc);
    s().always_hit_laser = -1;
    s().ship_x = 400;
    s().ship_y = 460;
    frame();
    s().enemy_x = 300;
    s().enemy_y = 150;
    s().enemy_kind = 0;
  }

  void frame(const std::string& key = "") { test::play_frame(sc, key); }

  GameState& s() { return sc.game.s; }
  const Screen& screen() const { return sc.game.p.screen; }

  // Pixels in the beam's colour between the enemy's and the ship's rows, where the
  // beam from (304, 160) to (401, 460) runs.
  int beam_pixels() const {
    int n = 0;
    for (int y = 200; y <= 400; ++y) {
      for (int x = 304; x <= 401; ++x) n += screen().pixel(x, y) == kBeam;
    }
    return n;
  }

  int tones_of(double hz) const {
    int n = 0;
    for (const ToneEvent& t : sc.backend.sound_log()) n += t.frequency_hz == hz;
    return n;
  }

  test::Scenario sc;
};

TEST_F(AlwaysHitLaser, SpaceDestroysTheEnemyWhereverItIsAndTheNextFrameClearsTheBeam) {
  frame(" ");
  EXPECT_EQ(s().level_hits, 1);
  EXPECT_EQ(s().shots_fired, 1);
  EXPECT_EQ(s().shots_in_flight, 0);
  EXPECT_EQ(tones_of(600), static_cast<int>(kMessage.size()));  // a beep per letter
  // The beam outlasts the enemy it destroyed until the next frame: at least one
  // pixel on each row between the enemy and the ship.
  EXPECT_GE(beam_pixels(), 201);
  frame();
  EXPECT_EQ(beam_pixels(), 0);
}

TEST_F(AlwaysHitLaser, TheSmokeMissileStillLeavesLookAWhole) {
  s().weapon_type = 5;
  frame(" ");
  EXPECT_EQ(s().level_hits, 0);
  EXPECT_EQ(s().shots_fired, 1);
  EXPECT_EQ(tones_of(600), static_cast<int>(kMessage.size()));
}

}  // namespace
}  // namespace kv

#include "weapons/shot_flight.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../support/scenario.h"
#include "enemy/enemy_ship.h"

namespace kv {
namespace {

constexpr int kBackground = 3;  // cyan, so that black erasing shows
constexpr int kGreen = 10;
constexpr int kGrey = 7;

// An inclusive pixel rectangle and the attribute the step must leave there; later
// entries cover earlier ones.
struct Area {
  int x1, y1, x2, y2, attribute;
};

class ShotFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    s() = GameState{};
    screen().set_screen_mode(12);
    draw_enemy(sc.game);  // the enemy's looks are built on the first drawing
    screen().fill_box(0, 0, 639, 479, kBackground);
    // The enemy waits in the lower right corner, clear of every shot here.
    s().enemy_x = 600;
    s().enemy_y = 440;
    s().enemy_kind = 0;
  }

  Screen& screen() { return sc.game.p.screen; }
  GameState& s() { return sc.game.s; }

  void launch(int slot, int x, int y) {
    s().shot_table[slot] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    s().shots_in_flight += 1;
  }

  // Every pixel of the window holds what the areas say, the background elsewhere.
  void expect_window(int x1, int y1, int x2, int y2, const std::vector<Area>& areas) {
    int wrong = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        int want = kBackground;
        for (const Area& a : areas) {
          if (x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2) want = a.attribute;
        }
        if (screen().pixel(x, y) != want && ++wrong <= 10) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int{screen().pixel(x, y)}
                        << ", expected " << want;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  test::Scenario sc;
};

struct ShapeCase {
  std::string name;
  float weapon_type;
  float level;
  int x, y;
  std::vector<Area> after_one_step;  // within 20 pixels of the shot
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class ShotShapes : public ShotFlight, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShotShapes, OneStepErasesTheOldShapeAndDrawsTheNewOne) {
  const ShapeCase& c = GetParam();
  s().weapon_type = c.weapon_type;
  s().level = c.level;
  launch(1, c.x, c.y);
  move_shots(sc.game);
  EXPECT_EQ(s().shot_table[1].y, c.y - 5);
  EXPECT_EQ(s().shot_table[1].x, c.x);
  EXPECT_EQ(s().shots_in_flight, 1);
  expect_window(c.x - 20, c.y - 25, c.x + 20, c.y + 20, c.after_one_step);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWeapon, ShotShapes,
    ::testing::Values(
        ShapeCase{"FlatLineLevel0",
                  0,
                  0,
                  100,
                  300,
                  {{100, 300, 101, 300, 0}, {100, 295, 101, 295, kGreen}}},
        ShapeCase{"FlatLineLevel1EvenX",
                  0,
                  1,
                  100,
                  300,
                  {{98, 300, 102, 300, 0}, {98, 295, 102, 295, kGreen}}},
        ShapeCase{"FlatLineLevel1OddX",
                  0,
                  1,
                  101,
                  300,
                  {{100, 300, 104, 300, 0}, {100, 295, 104, 295, kGreen}}},
        ShapeCase{"DiagonalLevel0",
                  1,
                  0,
                  100,
                  300,
                  {{100, 300, 100, 300, 0},
                   {101, 301, 101, 301, 0},
                   {100, 295, 100, 295, kGreen},
                   {101, 296, 101, 296, kGreen}}},
        // At y = 295 the odd level's span rounds one row lower: 294..298.
        ShapeCase{"EmptySquareLevel1",
                  2,
                  1,
                  100,
                  300,
                  {// old outline (98, 298)-(102, 302) erased
                   {98, 298, 102, 298, 0},
                   {98, 302, 102, 302, 0},
                   {98, 298, 98, 302, 0},
                   {102, 298, 102, 302, 0},
                   // new outline (98, 294)-(102, 298)
                   {98, 294, 102, 294, kGreen},
                   {98, 298, 102, 298, kGreen},
                   {98, 294, 98, 298, kGreen},
                   {102, 294, 102, 298, kGreen}}},
        ShapeCase{"FilledSquareLevel2",
                  3,
                  2,
                  200,
                  200,
                  {{197, 197, 204, 204, 0}, {197, 192, 204, 199, kGreen}}},
        ShapeCase{
            "BarAtLevel0", 6, 0, 300, 300, {{300, 296, 301, 304, 0}, {300, 291, 301, 299, kGreen}}},
        ShapeCase{"BarIgnoresTheLevel",
                  6,
                  7,
                  300,
                  300,
                  {{300, 296, 301, 304, 0}, {300, 291, 301, 299, kGreen}}},
        ShapeCase{"SmokeMissileLevel2",
                  5,
                  2,
                  300,
                  300,
                  {{297, 297, 304, 304, kGrey},
                   // the black outline (297, 298)-(303, 303) inside the smoke
                   {297, 298, 303, 298, 0},
                   {297, 303, 303, 303, 0},
                   {297, 298, 297, 303, 0},
                   {303, 298, 303, 303, 0},
                   {297, 292, 304, 299, kGreen}}},
        // At level 1 the smoke's left edge x - 1.5 rounds to the even neighbour while
        // the outline's other edges lie 1 and 2 pixels from the centre.
        ShapeCase{"SmokeMissileLevel1EvenX",
                  5,
                  1,
                  300,
                  300,
                  {{298, 298, 302, 302, kGrey},
                   {298, 299, 302, 299, 0},
                   {298, 302, 302, 302, 0},
                   {298, 299, 298, 302, 0},
                   {302, 299, 302, 302, 0},
                   {298, 294, 302, 298, kGreen}}},
        ShapeCase{"SmokeMissileLevel1OddX",
                  5,
                  1,
                  301,
                  300,
                  {{300, 298, 304, 302, kGrey},
                   {300, 299, 303, 299, 0},
                   {300, 302, 303, 302, 0},
                   {300, 299, 300, 302, 0},
                   {303, 299, 303, 302, 0},
                   {300, 294, 304, 298, kGreen}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShotFlight, CircleRadiusGrowsWithTheLevel) {
  struct Case {
    float level;
    int radius;
  };
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 4}, Case{3, 6}, Case{5, 8}, Case{6, 10}}) {
    SCOPED_TRACE(c.level);
    SetUp();
    s().weapon_type = 4;
    s().level = c.level;
    launch(1, 320, 240);
    move_shots(sc.game);
    const int r = c.radius;
    for (const auto& [x, y] :
         {std::pair{320 - r, 235}, {320 + r, 235}, {320, 235 - r}, {320, 235 + r}})
      EXPECT_EQ(screen().pixel(x, y), kGreen) << x << "," << y;
    for (const auto& [x, y] :
         {std::pair{320 - r - 1, 235}, {320 + r + 1, 235}, {320, 235 - r - 1}, {320, 235}})
      EXPECT_NE(screen().pixel(x, y), kGreen) << x << "," << y;
  }
}

TEST_F(ShotFlight, EveryShotInFlightMovesInSlotOrderAndFreeSlotsStayPut) {
  s().weapon_type = 6;
  launch(1, 100, 300);
  launch(3, 200, 250);
  s().shot_table[2] = {150, 0};  // free: neither moved nor drawn
  s().shot_table[4] = {160, -3};
  move_shots(sc.game);
  EXPECT_EQ(s().shot_table[1].y, 295);
  EXPECT_EQ(s().shot_table[2].y, 0);
  EXPECT_EQ(s().shot_table[3].y, 245);
  EXPECT_EQ(s().shot_table[4].y, -3);
  EXPECT_EQ(s().shots_in_flight, 2);
  EXPECT_EQ(screen().pixel(200, 241), kGreen);
  for (int y = 0; y < 480; ++y) {
    for (int x = 150; x <= 161; ++x) ASSERT_EQ(screen().pixel(x, y), kBackground) << x << "," << y;
  }
}

TEST_F(ShotFlight, AShotLeavingTheTopFreesItsSlotClearsTheStripAndRedrawsTheStatus) {
  s().weapon_type = 6;
  s().energy = 7;
  launch(1, 320, 3);
  launch(2, 100, 300);
  screen().fill_box(500, 0, 510, 1, kGreen);  // leftovers in the top strip
  move_shots(sc.game);
  EXPECT_EQ(s().shot_table[1].y, 0);
  EXPECT_EQ(s().shots_in_flight, 1);
  EXPECT_EQ(s().shot_table[2].y, 295);
  // The bar drawn at y = -2 reached rows 0..2; the strip clear and the status row's
  // repaint leave nothing of it, nor of the leftovers.
  for (int y = 0; y <= 15; ++y)
    for (int x = 0; x < 640; ++x)
      if (screen().pixel(x, y) == kGreen) FAIL() << "green left at (" << x << ", " << y << ")";
  // The status row is repainted: its cells are black behind the white text.
  EXPECT_EQ(screen().pixel(639, 15), 0);
  EXPECT_EQ(screen().pixel(320, 2), 0);
}

// An enemy at (100.4, 50.2): look A's zone is 100.4 <= x <= 124.4 and
// 50.2 <= y <= 60.2; look B's reaches to x 132.4 and y 74.2.
TEST_F(ShotFlight, OnlyTheCentreInsideTheZoneHits) {
  struct Case {
    float kind;
    int x, y;  // the centre after the step
    bool hits;
  };
  for (const Case c : {Case{0, 100, 55, false}, Case{0, 101, 55, true}, Case{0, 124, 55, true},
                       Case{0, 125, 55, false}, Case{0, 110, 50, false}, Case{0, 110, 51, true},
                       Case{0, 110, 60, true}, Case{0, 110, 61, false}, Case{1, 100, 60, false},
                       Case{1, 132, 60, true}, Case{1, 133, 60, false}, Case{1, 110, 74, true},
                       Case{1, 110, 75, false}}) {
    SCOPED_TRACE(testing::Message() << "look " << c.kind << ", centre " << c.x << "," << c.y);
    SetUp();
    s().enemy_x = 100.4f;
    s().enemy_y = 50.2f;
    s().enemy_kind = c.kind;
    s().weapon_type = 0;
    launch(1, c.x, c.y + 5);
    move_shots(sc.game);
    EXPECT_EQ(s().shot_table[1].y, c.hits ? 0 : c.y);
    EXPECT_EQ(s().shots_in_flight, c.hits ? 0 : 1);
    EXPECT_EQ(s().level_hits, c.hits ? 1 : 0);
  }
}

// A level 4 missile hitting look B at the zone's top left corner: its square
// reaches beyond the enemy's box, so what is left there shows the step's own erase.
TEST_F(ShotFlight, AHitErasesTheShapeAtTheImpactAndKeepsOnlyTheOldSmoke) {
  s().enemy_x = 300;
  s().enemy_y = 100;
  s().enemy_kind = 1;  // look B: the smoke missile harms it
  s().weapon_type = 5;
  s().level = 4;
  launch(1, 300, 105);
  move_shots(sc.game);
  EXPECT_EQ(s().shot_table[1].y, 0);
  EXPECT_EQ(s().shots_in_flight, 0);
  EXPECT_EQ(s().level_hits, 1);
  // The new square (294..307, 94..107) is black where it lies outside the enemy's box.
  for (int y = 94; y <= 107; ++y)
    for (int x = 294; x <= 299; ++x) EXPECT_EQ(screen().pixel(x, y), 0) << x << "," << y;
  // Below it the old square's smoke stays, crossed by its outline's bottom row 110.
  EXPECT_EQ(screen().pixel(296, 109), kGrey);
  EXPECT_EQ(screen().pixel(296, 112), kGrey);
  EXPECT_EQ(screen().pixel(296, 110), 0);
}

TEST_F(ShotFlight, SmokeMissileVanishesAtLookAWithoutAHit) {
  s().enemy_x = 300;
  s().enemy_y = 100;
  s().enemy_kind = 0;
  s().weapon_type = 5;
  launch(1, 310, 110);
  move_shots(sc.game);
  EXPECT_EQ(s().shot_table[1].y, 0);
  EXPECT_EQ(s().shots_in_flight, 0);
  EXPECT_EQ(s().level_hits, 0);
}

}  // namespace
}  // namespace kv

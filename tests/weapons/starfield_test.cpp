#include "weapons/starfield.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/scenario.h"

namespace kv {
namespace {

constexpr int kWhite = 15;
constexpr int kGreen = 10;
constexpr int kYellow = 14;

class Starfield : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(screen().set_screen_mode(12), Status::ok);
    // Every star but the first waits off the right edge, where it changes no pixel.
    for (int k = 2; k <= kStars; ++k) s().star_table[k] = {640, 300, 1};
  }

  GameState& s() { return sc.game.s; }
  Screen& screen() { return sc.game.p.screen; }
  StarRecord& first() { return s().star_table[1]; }

  // The star as the previous frame drew it.
  void place_first(int x, int y, int speed) {
    first() = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
               static_cast<std::int16_t>(speed)};
    screen().plot_point(x, y, kWhite);
  }

  std::vector<std::uint8_t> picture() const {
    const Screen& sc_screen = sc.game.p.screen;
    return {sc_screen.pixels(), sc_screen.pixels() + sc_screen.width() * sc_screen.height()};
  }

  test::Scenario sc;
};

TEST_F(Starfield, StarsMoveByClassAndForwardSpeed) {
  struct Case {
    float v;
    int speed, from, to;
  };
  for (const Case c : {
           Case{1, 1, 100, 101}, Case{1, 2, 100, 102}, Case{1, 3, 100, 103}, Case{2, 2, 100, 103},
           Case{2, 1, 100, 102}, Case{2, 3, 100, 104},
           Case{3, 2, 100, 104},  // 104.5: halves go to the even neighbour
           Case{3, 2, 101, 106},  // 105.5
           Case{-1, 2, 100, 98},  // 98.5
           Case{-1, 2, 101, 100}, Case{-3, 3, 100, 94}, Case{-10, 1, 100, 90},
           Case{10, 1, 490, 500},  // 500 is still in the field
           Case{-10, 2, 31, 16},   // and so is 16
       }) {
    SCOPED_TRACE(testing::Message() << "v " << c.v << " class " << c.speed << " at " << c.from);
    s().scroll_speed = c.v;
    place_first(300, c.from, c.speed);
    move_stars(sc.game);
    EXPECT_EQ(first().y, c.to);
    EXPECT_EQ(first().x, 300);
    EXPECT_EQ(first().speed, c.speed);
    if (c.from < 480) {
      EXPECT_EQ(screen().read_point(300, c.from), 0);
    }
    if (c.to < 480) {
      EXPECT_EQ(screen().read_point(300, c.to), kWhite);
    }
    screen().clear_screen();
  }
}

TEST_F(Starfield, AStarLeavingTheFieldComesBackAtTheOtherEndWithANewColumnAndClass) {
  struct Case {
    float v;
    int speed, from, reenters_at;
  };
  for (const Case c : {
           Case{1, 2, 499, 16},    // 501
           Case{10, 3, 490, 16},   // 510, unseen below the screen
           Case{-10, 1, 20, 479},  // 10
           Case{-1, 1, 16, 479},   // 15
       }) {
    SCOPED_TRACE(testing::Message() << "v " << c.v << " class " << c.speed << " at " << c.from);
    s().scroll_speed = c.v;
    place_first(300, c.from, c.speed);
    // The two draws of the new star: its column first, then its class.
    Random expected = sc.game.p.random;
    const int x = static_cast<int>(std::floor(expected.random_unit() * 641.0f));
    const int speed = static_cast<int>(std::floor(expected.random_unit() * 3.0f)) + 1;

    move_stars(sc.game);
    EXPECT_EQ(first().y, c.reenters_at);
    EXPECT_EQ(first().x, x);
    EXPECT_EQ(first().speed, speed);
    if (x < 640) {
      EXPECT_EQ(screen().pixel(x, c.reenters_at), kWhite);
    }
    // The next draw is the second star's business: nothing more was taken.
    EXPECT_EQ(sc.game.p.random.random_unit(), expected.random_unit());
    screen().clear_screen();
  }
}

TEST_F(Starfield, AStarNeverHolesWhatIsDrawnOverItNorDrawsOverAnything) {
  s().scroll_speed = 1;
  place_first(200, 200, 1);
  screen().plot_point(200, 200, kGreen);   // a shot passes over the star
  screen().plot_point(200, 201, kYellow);  // and the ship stands where it moves to
  move_stars(sc.game);
  EXPECT_EQ(first().y, 201);
  EXPECT_EQ(screen().pixel(200, 200), kGreen);
  EXPECT_EQ(screen().pixel(200, 201), kYellow);
  // Once the ship has moved away the star shows again.
  screen().plot_point(200, 201, 0);
  move_stars(sc.game);
  EXPECT_EQ(screen().pixel(200, 202), kWhite);
  EXPECT_EQ(screen().pixel(200, 201), 0);
}

TEST_F(Starfield, StarsOffTheScreenChangeNoPixel) {
  struct Case {
    int x, y;
  };
  s().scroll_speed = 1;
  for (const Case c :
       {Case{640, 300}, Case{640, 16}, Case{100, 480}, Case{100, 490}, Case{100, 499}}) {
    SCOPED_TRACE(testing::Message() << "star at " << c.x << "," << c.y);
    first() = {static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y), 1};
    const auto before = picture();
    move_stars(sc.game);
    EXPECT_EQ(first().y, c.y + 1);
    EXPECT_EQ(picture(), before);
  }
}

TEST_F(Starfield, TheStartPlacesFiftyStarsOfTheFirstTwoClassesWithoutDrawing) {
  Random expected = sc.game.p.random;
  const auto before = picture();
  init_stars(sc.game);
  EXPECT_EQ(picture(), before);
  for (int k = 1; k <= kStars; ++k) {
    SCOPED_TRACE(k);
    const StarRecord& star = s().star_table[k];
    // Three draws per star: column, row, class.
    EXPECT_EQ(star.x, static_cast<int>(std::floor(expected.random_unit() * 641.0f)));
    EXPECT_EQ(star.y, static_cast<int>(std::floor(expected.random_unit() * 465.0f)) + 16);
    EXPECT_EQ(star.speed, static_cast<int>(std::floor(expected.random_unit() * 2.0f)) + 1);
    EXPECT_GE(star.x, 0);
    EXPECT_LE(star.x, 640);
    EXPECT_GE(star.y, 16);
    EXPECT_LE(star.y, 480);
  }
}

}  // namespace
}  // namespace kv

/*
 * Checks Screen's modes, palette, drawing, sprites, scrolling and change tracking, largely against
 * pixels worked out by hand. A typical case takes a fresh mode 12 screen from play_screen(), draws
 * on it and reads it back through lit(), lit_columns(), runs() or picture(); where whole sets are
 * compared, a stray pixel fails as well as a missing one. Refused calls are checked by their
 * Status, often together with an unchanged screen or generation. The later change tests use the
 * generation as a bookmark: they note it, draw, and ask changes_since() which areas have altered.
 */
#include "platform/display.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_names.h"

namespace kv {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Points = std::set<std::pair<int, int>>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

Screen play_screen() {
  Screen s;
  // EXPECT, since a fatal ASSERT needs a function that returns void. Mode 12 gives the tests 640
  // by 480 pixels and attributes 0 to 15, with all pixels starting at 0.
  EXPECT_EQ(s.set_screen_mode(12), Status::ok);
  return s;
}

// Every pixel that is not attribute 0.
Points lit(const Screen& s) {
  Points p;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.pixel(x, y) != 0) p.insert({x, y});
  return p;
}

std::vector<int> lit_columns(const Screen& s, int row) {
  // Columns come out in rising order, which runs() relies on to join neighbours.
  std::vector<int> xs;
  for (int x = 0; x < s.width(); ++x)
    if (s.pixel(x, row) != 0) xs.push_back(x);
  return xs;
}

// The pixels of a square around (cx, cy), '#' for lit, row by row.
std::vector<std::string> picture(const Screen& s, int cx, int cy, int half) {
  std::vector<std::string> rows;
  // The coordinates go to pixel() without a bounds check here, so choose a centre that keeps the
  // whole square on the screen.
  for (int y = cy - half; y <= cy + half; ++y) {
    std::string row;
    for (int x = cx - half; x <= cx + half; ++x) row += s.pixel(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(Screen, StartsAsTheBlackTextScreenWithSixteenColours) {
  const Screen s;
  EXPECT_EQ(s.mode(), ScreenMode::text);
  EXPECT_EQ(s.width(), 640);
  EXPECT_EQ(s.height(), 400);
  EXPECT_TRUE(lit(s).empty());
  EXPECT_EQ(s.palette()[4].r, 42);
  EXPECT_EQ(s.palette()[14].b, 21);
  EXPECT_EQ(s.cursor().row, 1);
  EXPECT_EQ(s.cursor().column, 1);
  EXPECT_EQ(s.cursor().attribute, 15);
}

TEST(Screen, ModesHaveTheirSizesAndDefaultPalettes) {
  Screen s;
  ASSERT_EQ(s.set_screen_mode(13), Status::ok);
  EXPECT_EQ(s.width(), 320);
  EXPECT_EQ(s.height(), 200);
  EXPECT_EQ(s.highest_attribute(), 255);
  struct Entry {
    int attribute, r, g, b;
  };
  // The 16 colours, the grey ramp, the first wheel (bright, saturated), the first
  // entries of the dim wheels, and the black tail.
  for (const Entry e : std::vector<Entry>{
           {6, 42, 21, 0},  {16, 0, 0, 0},     {17, 5, 5, 5},   {23, 24, 24, 24},  {31, 63, 63, 63},
           {32, 0, 0, 63},  {33, 16, 0, 63},   {36, 63, 0, 63}, {40, 63, 0, 0},    {44, 63, 63, 0},
           {48, 0, 63, 0},  {52, 0, 63, 63},   {55, 0, 16, 63}, {56, 31, 31, 63},  {80, 45, 45, 63},
           {104, 0, 0, 28}, {128, 14, 14, 28}, {176, 0, 0, 16}, {247, 11, 12, 16}, {248, 0, 0, 0},
           {255, 0, 0, 0}}) {
    const Rgb c = s.palette()[e.attribute];
    EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{e.r, e.g, e.b}))
        << "attribute " << e.attribute;
  }
  ASSERT_EQ(s.set_screen_mode(12), Status::ok);
  EXPECT_EQ(s.width(), 640);
  EXPECT_EQ(s.height(), 480);
  // Entry 32 was pure blue, 63, in mode 13 just before, so a 0 here shows that changing mode does
  // not leave the higher entries behind.
  EXPECT_EQ(s.palette()[32].b, 0);  // only 16 colours in mode 12
  EXPECT_EQ(s.set_screen_mode(7), Status::refused);
  EXPECT_EQ(s.mode(), ScreenMode::mode12);
}

TEST(Screen, ModeSwitchClearsPixelsAndRestoresPalette) {
  Screen s = play_screen();
  s.fill_box(0, 0, 639, 479, 4);
  s.set_palette(4, 63);
  s.cursor() = {7, 9, 3};
  // The mode asked for is the one already set, and still everything is reset: pixels to 0,
  // attribute 4 from red 63 back to 42, the cursor to row 1, column 1 and attribute 15.
  ASSERT_EQ(s.set_screen_mode(12), Status::ok);
  EXPECT_TRUE(lit(s).empty());
  EXPECT_EQ(s.palette()[4].r, 42);
  EXPECT_EQ(s.cursor().row, 1);
  EXPECT_EQ(s.cursor().column, 1);
  EXPECT_EQ(s.cursor().attribute, 15);
}

TEST(Screen, ClearScreenKeepsPaletteAndTextAttribute) {
  Screen s = play_screen();
  s.plot_point(0, 0, 9);
  s.set_palette(9, 1);
  s.cursor() = {7, 9, 3};
  // Unlike a mode change, clearing the screen moves the cursor home but leaves its attribute at 3
  // and the altered palette entry at red 1.
  s.clear_screen();
  EXPECT_EQ(s.read_point(0, 0), 0);
  EXPECT_EQ(s.palette()[9].r, 1);
  EXPECT_EQ(s.cursor().row, 1);
  EXPECT_EQ(s.cursor().column, 1);
  EXPECT_EQ(s.cursor().attribute, 3);
}

TEST(Screen, ReadPointAnswersMinusOneOutside) {
  Screen s = play_screen();
  s.fill_box(0, 0, 639, 479, 7);
  EXPECT_EQ(s.read_point(639, 479), 7);
  EXPECT_EQ(s.read_point(640, 100), -1);
  EXPECT_EQ(s.read_point(100, 480), -1);
  EXPECT_EQ(s.read_point(-1, 0), -1);
  EXPECT_EQ(s.read_point(kNaN, 0), -1);
  // 1e30 lies far beyond an int, and converting such a float to int is undefined in C++, so the
  // range has to be settled while the value is still a float.
  EXPECT_EQ(s.read_point(1e30f, 0), -1);
}

TEST(Screen, CoordinatesRoundHalvesToEven) {
  struct Case {
    float x, y;
    int want_x, want_y;
  };
  // Halves go to the even neighbour: 2.5 to 2 but 3.5 to 4. Rounding counts before the bounds do,
  // so -0.5 becomes column 0 and is drawn, while -1.5 below becomes -2 and is not.
  for (const Case c : std::vector<Case>{
           {2.5f, 3.5f, 2, 4}, {0.5f, 1.5f, 0, 2}, {10.49f, 10.51f, 10, 11}, {-0.5f, 7, 0, 7}}) {
    Screen s = play_screen();
    ASSERT_EQ(s.plot_point(c.x, c.y, 15), Status::ok);
    EXPECT_EQ(lit(s), (Points{{c.want_x, c.want_y}})) << c.x << "," << c.y;
  }
  Screen s = play_screen();
  s.plot_point(-1.5f, 3, 15);  // -2: off the screen
  EXPECT_TRUE(lit(s).empty());
}

TEST(Screen, ColoursAboveTheHighestAttributeDrawInIt) {
  Screen s = play_screen();
  // Too high a colour is clamped, not masked: 200 & 15 would give 8 and 16 & 15 would give 0, yet
  // both must read back as 15. A colour of -1 also stands for the highest attribute. In mode 13
  // the limit is 255, so 31 is kept as it is and 1000 becomes 255.
  s.plot_point(1, 1, 31);
  s.draw_line(0, 2, 3, 2, 200);
  s.fill_box(0, 3, 1, 3, 16);
  s.draw_circle(50, 50, 3, 99);
  s.plot_point(2, 1, -1);
  EXPECT_EQ(s.read_point(1, 1), 15);
  EXPECT_EQ(s.read_point(3, 2), 15);
  EXPECT_EQ(s.read_point(1, 3), 15);
  EXPECT_EQ(s.read_point(53, 50), 15);
  EXPECT_EQ(s.read_point(2, 1), 15);
  ASSERT_EQ(s.set_screen_mode(13), Status::ok);
  s.plot_point(1, 1, 31);
  s.plot_point(2, 1, 1000);
  EXPECT_EQ(s.read_point(1, 1), 31);
  EXPECT_EQ(s.read_point(2, 1), 255);
}

TEST(Screen, ColoursBelowMinusOneOrNaNAreRefused) {
  Screen s = play_screen();
  const auto before = s.generation();
  EXPECT_EQ(s.plot_point(1, 1, -2), Status::refused);
  EXPECT_EQ(s.draw_line(0, 0, 9, 9, kNaN), Status::refused);
  EXPECT_EQ(s.draw_box(0, 0, 9, 9, -5), Status::refused);
  EXPECT_EQ(s.fill_box(0, 0, 9, 9, kNaN), Status::refused);
  EXPECT_EQ(s.draw_circle(50, 50, 5, -2), Status::refused);
  EXPECT_TRUE(lit(s).empty());
  // The generation is the screen's change counter, so a refused call must leave it alone; moving
  // it would report a change that never happened.
  EXPECT_EQ(s.generation(), before);
}

TEST(Screen, SolidLineCoversBothEnds) {
  Screen s = play_screen();
  s.draw_line(10, 5, 3, 5, 15);
  EXPECT_EQ(lit(s), (Points{{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}}));
}

TEST(Screen, SlopedLineTakesOnePixelPerColumnEitherWay) {
  // 3 rows over 8 columns: i * 3/7 rounded, halves away from the left end.
  const Points want{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}};
  Screen a = play_screen(), b = play_screen();
  a.draw_line(0, 0, 7, 3, 15);
  b.draw_line(7, 3, 0, 0, 15);
  EXPECT_EQ(lit(a), want);
  EXPECT_EQ(lit(b), want);
  Screen steep = play_screen();  // the same line along y
  steep.draw_line(3, 7, 0, 0, 15);
  Points mirrored;
  for (auto [x, y] : want) mirrored.insert({y, x});
  EXPECT_EQ(lit(steep), mirrored);
}

TEST(Screen, StyledLineTakesBitsFromTheTopStartingAtTheSmallerX) {
  // The pattern begins at the smaller x whichever end comes first. 10101 is 0010 0111 0111 0101 in
  // binary, and counting from the top bit the ones stand at 2, 5, 6, 7, 9, 10, 11, 13 and 15,
  // which are the lit columns.
  for (auto [x1, x2] : {std::pair{0, 15}, std::pair{15, 0}}) {
    Screen s = play_screen();
    s.draw_line(x1, 0, x2, 0, 15, 10101);
    EXPECT_THAT(lit_columns(s, 0), ElementsAre(2, 5, 6, 7, 9, 10, 11, 13, 15)) << x1;
  }
  Screen s = play_screen();  // the pattern repeats every 16 pixels
  s.draw_line(16, 1, 31, 1, 15, 10101);
  EXPECT_THAT(lit_columns(s, 1), ElementsAre(18, 21, 22, 23, 25, 26, 27, 29, 31));
}

TEST(Screen, StyledVerticalLineRunsFromItsFirstPoint) {
  Screen down = play_screen(), up = play_screen();
  down.draw_line(4, 0, 4, 15, 15, 10101);
  // With equal x there is no smaller end, so the order given decides: drawn upward from y = 15,
  // pattern position i lands on row 15 - i.
  up.draw_line(4, 15, 4, 0, 15, 10101);
  Points want_down, want_up;
  for (int i : {2, 5, 6, 7, 9, 10, 11, 13, 15}) {
    want_down.insert({4, i});
    want_up.insert({4, 15 - i});
  }
  EXPECT_EQ(lit(down), want_down);
  EXPECT_EQ(lit(up), want_up);
}

TEST(Screen, ZeroBitsOfAStyleLeaveThePixelAsItWas) {
  Screen s = play_screen();
  s.fill_box(0, 0, 15, 0, 4);
  s.draw_line(0, 0, 15, 0, 14, 10101);
  std::string row;
  for (int x = 0; x < 16; ++x) row += s.read_point(x, 0) == 14 ? 'Y' : 'r';
  EXPECT_EQ(row, "rrYrrYYYrYYYrYrY");
  // A style lasts for one call. Position 5 was drawn in 14 above, so reading 4 there shows that
  // the solid line covered it.
  s.draw_line(0, 0, 15, 0, 4);  // the next line without a style is solid
  EXPECT_THAT(lit_columns(s, 0).size(), 16u);
  EXPECT_EQ(s.read_point(5, 0), 4);
}

TEST(Screen, BoxPatternRunsOnAcrossTheEdgesInTheirOrder) {
  // Box (0,0)-(4,2): row 2 is positions 0..4, row 0 is 5..9, column 4 is 10..12,
  // column 0 is 13..15. A style with one bit set draws one position only.
  struct Case {
    int style;
    Points want;
  };
  // The box has 5 + 5 + 3 + 3 = 16 positions, so each style bit meets one of them. Corners are
  // visited twice: (0,2) is position 0 on its row and position 15 at the end of column 0, hence
  // both 0x8000 and 0x0001 light it. 0x0020 is bit 5, that is position 15 - 5 = 10, the top of
  // column 4.
  for (const Case& c : std::vector<Case>{{0x8000, {{0, 2}}},
                                         {0x0800, {{4, 2}}},
                                         {0x0400, {{0, 0}}},
                                         {0x0020, {{4, 0}}},
                                         {0x0008, {{4, 2}}},
                                         {0x0004, {{0, 0}}},
                                         {0x0001, {{0, 2}}},
                                         {0x0002, {{0, 1}}}}) {
    Screen s = play_screen();
    s.draw_box(0, 0, 4, 2, 15, c.style);
    EXPECT_EQ(lit(s), c.want) << "style " << c.style;
  }
}

TEST(Screen, StyledBoxWithCornersGivenBackwardsRunsItsColumnsUpward) {
  // Style 10101 is 0010 0111 0111 0101. Corners (13,12) then (10,10): row 10 takes
  // positions 0..3 from x = 10, row 12 positions 4..7, then column 10 and column 13,
  // each from y = 12 up to y = 10, positions 8..10 and 11..13.
  Screen s = play_screen();
  s.draw_box(13, 12, 10, 10, 15, 10101);
  EXPECT_THAT(picture(s, 11, 11, 1), ElementsAre("#.#", "#..", ".##"));
  EXPECT_EQ(s.read_point(13, 10), 15);
  EXPECT_EQ(s.read_point(13, 11), 0);
  EXPECT_EQ(s.read_point(13, 12), 15);
  Screen forwards = play_screen();  // the same corners in the other order
  // Now row 12, the second corner's, comes first with positions 0..3 and row 10 follows with 4..7;
  // column 13 then runs down with 8..10 and column 10 with 11..13. Set positions 5, 6 and 7 light
  // (11,10) to (13,10), and 11 and 13 light the ends of column 10.
  forwards.draw_box(10, 10, 13, 12, 15, 10101);
  EXPECT_THAT(picture(forwards, 11, 11, 1), ElementsAre("###", "...", "#.#"));
  EXPECT_EQ(forwards.read_point(13, 10), 15);
  EXPECT_EQ(forwards.read_point(13, 11), 15);
  EXPECT_EQ(forwards.read_point(13, 12), 15);
}

TEST(Screen, SteepLineRunsFromItsLeftEnd) {
  // Only the first position of style 8000 hex is drawn.
  Screen s = play_screen();
  // The left end is (4,10), the second point given, so position 0 falls there. The line has 11
  // positions, fewer than 16, so the single set bit is not met again.
  s.draw_line(5, 0, 4, 10, 15, 0x8000);
  EXPECT_EQ(lit(s), (Points{{4, 10}}));
}

TEST(Screen, EnemyOutlineBoxUsesEightyPatternPositions) {
  // Corners (x-13, y-6) and (x+13, y+6): 27 + 27 + 13 + 13 positions. Style 1 draws
  // positions 15, 31, 47, 63 and 79.
  Screen s = play_screen();
  // Row 106 holds positions 0..26, row 94 27..53, column 113 54..66 and column 87 67..79. Position
  // 15 is x = 87 + 15 = 102, 31 is x = 87 + 4 = 91, and 63 is y = 94 + 9 = 103.
  s.draw_box(100 - 13, 100 - 6, 100 + 13, 100 + 6, 12, 1);
  EXPECT_EQ(lit(s), (Points{{102, 106}, {91, 94}, {107, 94}, {113, 103}, {87, 106}}));
  Screen solid = play_screen();
  solid.draw_box(113, 106, 87, 94, 12);
  // The four corners are shared by a row and a column, so 80 positions cover 76 different pixels.
  EXPECT_EQ(lit(solid).size(), 2u * 27 + 2u * 11);
}

TEST(Screen, FillBoxTakesEitherCornerOrder) {
  Screen a = play_screen(), b = play_screen();
  a.fill_box(5, 5, 2, 1, 9);
  b.fill_box(2, 1, 5, 5, 9);
  EXPECT_EQ(lit(a).size(), 20u);
  EXPECT_EQ(lit(a), lit(b));
  EXPECT_EQ(a.read_point(2, 1), 9);
  EXPECT_EQ(a.read_point(5, 5), 9);
}

TEST(Screen, DrawingIsClippedToTheScreen) {
  Screen s = play_screen();
  s.fill_box(-50, 470, 5, 900, 2);
  EXPECT_EQ(lit(s).size(), 6u * 10);
  s.clear_screen();
  // The unclipped line passes through (i, i) all the way, so clipping must keep that exact
  // diagonal down to row 479 and not restart the slope at the edge.
  s.draw_line(-100, -100, 1000, 1000, 15);
  Points diagonal;
  for (int i = 0; i < 480; ++i) diagonal.insert({i, i});
  EXPECT_EQ(lit(s), diagonal);
  s.clear_screen();
  s.draw_circle(0, 0, 3, 15);
  EXPECT_EQ(lit(s), (Points{{0, 3}, {1, 3}, {2, 2}, {3, 1}, {3, 0}}));
}

TEST(Screen, ClippedStyleCountsFromTheTrueStart) {
  // From x = -3 the first visible pixel is the line's fourth position.
  Screen s = play_screen();
  // Column x is position x + 3, so the ones at 5, 6 and 7 show at 2, 3 and 4, and column 15 is
  // position 18, that is 2 in the second round of the pattern. Counting from the screen's edge
  // would shift the whole pattern.
  s.draw_line(-3, 0, 15, 0, 15, 10101);
  EXPECT_THAT(lit_columns(s, 0), ElementsAre(2, 3, 4, 6, 7, 8, 10, 12, 15));
  // A billion positions before x = 0 is a whole number of patterns.
  Screen far = play_screen();
  // 1e9 is exact as a float, and 1e9 / 16 = 62500000 leaves no remainder, so column 0 is position
  // 0 again.
  far.draw_line(-1e9f, 0, 1e9f, 0, 15, 10101);
  std::vector<int> first16;
  for (int x : lit_columns(far, 0))
    if (x < 16) first16.push_back(x);
  EXPECT_THAT(first16, ElementsAre(2, 5, 6, 7, 9, 10, 11, 13, 15));
}

TEST(Screen, ClippedLineKeepsExactlyTheVisiblePixelsOfTheWholeLine) {
  // Moving both ends moves every pixel of a line by the same amount, so the line drawn
  // wholly on the screen, moved back, shows what a clipped one must keep.
  struct Case {
    int x1, y1, x2, y2, style;
  };
  // The offset of 200 used below keeps all shifted ends on the screen; the smallest is -90 + 200 =
  // 110. The case from x = -60 to -1 lies wholly outside and must light nothing.
  for (const Case c : std::vector<Case>{{-37, -11, 50, 29, Screen::kSolid},
                                        {-37, -11, 50, 29, 10101},
                                        {20, -90, -7, 60, 5674},
                                        {-5, 70, 40, -3, 21219},
                                        {-60, 5, -1, 5, 7456},
                                        {3, -80, 3, 20, 4379}}) {
    Screen whole = play_screen(), clipped = play_screen();
    whole.draw_line(c.x1 + 200, c.y1 + 200, c.x2 + 200, c.y2 + 200, 15, c.style);
    clipped.draw_line(c.x1, c.y1, c.x2, c.y2, 15, c.style);
    Points visible;
    for (auto [x, y] : lit(whole))
      if (x >= 200 && y >= 200) visible.insert({x - 200, y - 200});
    EXPECT_EQ(lit(clipped), visible) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(Screen, HugeAndInfiniteCoordinatesDrawOnlyWhatIsVisible) {
  Screen s = play_screen();
  EXPECT_EQ(s.draw_line(-kInf, 10, kInf, 10, 15), Status::ok);
  EXPECT_EQ(lit_columns(s, 10).size(), 640u);
  EXPECT_EQ(s.fill_box(-kInf, -kInf, kInf, kInf, 3), Status::ok);
  EXPECT_EQ(s.read_point(0, 0), 3);
  EXPECT_EQ(s.read_point(639, 479), 3);
  s.clear_screen();
  // These corners do not fit a 32-bit int, so they have to be clipped or held in something wider
  // before use. The top edge and both sides fall outside the screen.
  EXPECT_EQ(s.draw_box(-3e9f, -3e9f, 3e9f, 20, 15), Status::ok);
  EXPECT_EQ(lit(s).size(), 640u);  // only the bottom edge, row 20, is on the screen
  s.clear_screen();
  // A circle of radius 1e9 whose top touches y = 256 (its centre rounds to a float).
  EXPECT_EQ(s.draw_circle(320, 1e9f + 240, 1e9f, 15), Status::ok);
  EXPECT_EQ(s.read_point(320, 256), 15);
  EXPECT_FALSE(lit(s).empty());
  EXPECT_EQ(s.draw_circle(320, 240, kInf, 15), Status::ok);
  // The ends differ by 6e38, more than a float can hold (about 3.4e38), so working out the slope
  // in float would give infinity. This call and the infinite radius are checked for their status
  // alone.
  EXPECT_EQ(s.draw_line(3e38f, -3e38f, -3e38f, 3e38f, 15, 10101), Status::ok);
}

TEST(Screen, NaNCoordinatesAreRefusedAndDrawNothing) {
  Screen s = play_screen();
  const auto before = s.generation();
  // NaN makes each ordered comparison false, so a check such as x < 0 || x > 639 lets it pass. It
  // therefore has to be tested for by itself, whether it comes as a position, a radius, a ratio or
  // a palette attribute.
  EXPECT_EQ(s.plot_point(kNaN, 1, 15), Status::refused);
  EXPECT_EQ(s.draw_line(0, 0, kNaN, 5, 15), Status::refused);
  EXPECT_EQ(s.draw_box(0, kNaN, 5, 5, 15), Status::refused);
  EXPECT_EQ(s.fill_box(0, 0, 5, kNaN, 15), Status::refused);
  EXPECT_EQ(s.draw_circle(kNaN, 5, 5, 15), Status::refused);
  EXPECT_EQ(s.draw_circle(5, 5, kNaN, 15), Status::refused);
  EXPECT_EQ(s.draw_circle(5, 5, 5, 15, kNaN), Status::refused);
  EXPECT_EQ(s.put_sprite(kNaN, 0, Sprite{1, 1, {1}}), Status::refused);
  EXPECT_EQ(s.set_palette(kNaN, 0), Status::refused);
  EXPECT_TRUE(lit(s).empty());
  EXPECT_EQ(s.generation(), before);
}

TEST(Screen, CircleShapesOfSmallRadii) {
  Screen s = play_screen();
  s.draw_circle(20, 20, 2, 15);
  EXPECT_THAT(picture(s, 20, 20, 2), ElementsAre(".###.",  //
                                                 "#...#",  //
                                                 "#...#",  //
                                                 "#...#",  //
                                                 ".###."));
  s.clear_screen();
  s.draw_circle(20, 20, 3, 15);
  EXPECT_THAT(picture(s, 20, 20, 3), ElementsAre("..###..",  //
                                                 ".#...#.",  //
                                                 "#.....#",  //
                                                 "#.....#",  //
                                                 "#.....#",  //
                                                 ".#...#.",  //
                                                 "..###.."));
  s.clear_screen();
  s.draw_circle(20, 20, 0, 15);
  EXPECT_EQ(lit(s), (Points{{20, 20}}));
}

TEST(Screen, CircleRadiusRoundsHalvesToEven) {
  Screen half = play_screen(), whole = play_screen();
  half.draw_circle(30, 30, 2.5f, 15);
  whole.draw_circle(30, 30, 2, 15);
  EXPECT_EQ(lit(half), lit(whole));
  half.clear_screen();
  half.draw_circle(30, 30, 3.5f, 15);
  EXPECT_THAT(picture(half, 30, 30, 4), ElementsAre("...###...",  //
                                                    ".##...##.",  //
                                                    ".#.....#.",  //
                                                    "#.......#",  //
                                                    "#.......#",  //
                                                    "#.......#",  //
                                                    ".#.....#.",  //
                                                    ".##...##.",  //
                                                    "...###..."));
}

TEST(Screen, EllipseScalesOnlyTheVerticalOffsets) {
  // Radius 4, ratio 128/256: the walk's steps (0,4) (1,4) (2,3) (3,3) with the
  // vertical offsets v becoming floor((v + 1) / 2).
  Screen s = play_screen();
  // Each step (px, py) is also used swapped. Scaled, 4 and 3 both become 2, so the steps with py 4
  // and 3 merge into one row seven pixels wide; the swapped ones put x = 4 on offsets 0 and 1, and
  // x = 3 on 1 and 2.
  s.draw_circle(40, 40, 4, 15, 0.5f);
  EXPECT_THAT(picture(s, 40, 40, 4), ElementsAre(".........",  //
                                                 ".........",  //
                                                 ".#######.",  //
                                                 "##.....##",  //
                                                 "#.......#",  //
                                                 "##.....##",  //
                                                 ".#######.",  //
                                                 ".........",  //
                                                 "........."));
}

TEST(Screen, EllipseAtTheEnemysFlattestRatioButOne) {
  // Radius 5, ratio 77/256: steps (0,5) (1,5) (2,5) (3,4) (4,3); s(v) is 0 0 1 1 1 2
  // for v = 0..5.
  Screen s = play_screen();
  // The offset is floor((77 v + 128) / 256): v = 5 gives 513 / 256, so 2, and v = 2 gives 282 /
  // 256, so 1. Rows 48 and 52 take x up to 2 either side, rows 49 and 51 take x = 3, 4 and 5, and
  // row 50 is left with x = 5 alone.
  s.draw_circle(50, 50, 5, 15, 77.0f / 256.0f);
  EXPECT_THAT(picture(s, 50, 50, 5), ElementsAre("...........",  //
                                                 "...........",  //
                                                 "...........",  //
                                                 "...#####...",  //
                                                 "###.....###",  //
                                                 "#.........#",  //
                                                 "###.....###",  //
                                                 "...#####...",  //
                                                 "...........",  //
                                                 "...........",  //
                                                 "..........."));
}

// The '#' of a picture whose top-left pixel is (x0, y0).
Points points_of(const std::vector<std::string>& rows, int x0, int y0) {
  Points p;
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      if (rows[y][x] == '#') p.insert({x0 + static_cast<int>(x), y0 + static_cast<int>(y)});
  return p;
}

// A circle and the exact drawing expected for it, 2 r + 1 columns wide and with an odd number of
// rows, the centre in the middle one.
struct CircleShape {
  int r, a;  // radius and ratio A/256
  std::vector<std::string> picture;
};

// Worked out by hand from the outline walk: the steps (px, py) with d, then the
// vertical offsets scaled by A/256. Each picture is the outline's whole width and
// height, centred on the centre; nothing else is lit.
TEST(Screen, CircleShapesAtTheShotAndEnemyRatios) {
  const CircleShape shapes[] = {
      {1, 256, {".#.", "#.#", ".#."}},
      // Steps (0,5) (1,5) (2,5) (3,4) (4,3).
      {5,
       256,
       {"...#####...", "..#.....#..", ".#.......#.", "#.........#", "#.........#", "#.........#",
        "#.........#", "#.........#", ".#.......#.", "..#.....#..", "...#####..."}},
      // Steps (0,9) (1,9) (2,9) (3,8) (4,8) (5,7) (6,7) (7,6).
      {9,
       256,
       {".......#####.......", ".....##.....##.....", "...##.........##...", "..#.............#..",
        "..#.............#..", ".#...............#.", ".#...............#.", "#.................#",
        "#.................#", "#.................#", "#.................#", "#.................#",
        ".#...............#.", ".#...............#.", "..#.............#..", "..#.............#..",
        "...##.........##...", ".....##.....##.....", ".......#####......."}},
      // Steps (0,6) (1,6) (2,6) (3,5) (4,4); s(v) = 0 1 1 2 2 3 4 for v = 0..6.
      {6,
       154,
       {"....#####....", "...#.....#...", ".##.......##.", "#...........#", "#...........#",
        "#...........#", ".##.......##.", "...#.....#...", "....#####...."}},
      // Steps (0,7) (1,7) (2,7) (3,6) (4,6) (5,5); s(v) = 0 0 1 1 2 2 2 3.
      {7,
       102,
       {".....#####.....", ".####.....####.", "##...........##", "#.............#",
        "##...........##", ".####.....####.", ".....#####....."}},
      // Steps (0,9) (1,9) (2,9) (3,8) (4,8) (5,7) (6,7) (7,6); s(v) = 0 0 0 1 1 1 1 1 2 2.
      {9,
       51,
       {".....#########.....", ".####.........####.", "#.................#", ".####.........####.",
        ".....#########....."}},
  };
  for (const CircleShape& c : shapes) {
    Screen s = play_screen();
    s.draw_circle(300, 200, static_cast<float>(c.r), 15, static_cast<float>(c.a) / 256.0f);
    // Halving rounds down to the rows above the centre: the 9 rows for r 6 and A 154 give 4, which
    // is also the scaled radius (6 * 154 + 128) / 256.
    const int half_height = static_cast<int>(c.picture.size() / 2);
    EXPECT_EQ(lit(s), points_of(c.picture, 300 - c.r, 200 - half_height))
        << "r " << c.r << " A " << c.a << ", drawn:\n"
        << testing::PrintToString(picture(s, 300, 200, c.r));
  }
}

// The columns lit on a row, as runs [first, last].
std::vector<std::pair<int, int>> runs(const Screen& s, int row) {
  std::vector<std::pair<int, int>> out;
  for (const int x : lit_columns(s, row)) {
    if (!out.empty() && out.back().second == x - 1) {
      out.back().second = x;
    } else {
      out.push_back({x, x});
    }
  }
  return out;
}

// A circle too large to draw out as a picture. Its rows hold the runs expected from the row top
// downward, clipped to columns 0 to 639; an empty entry means that the row has nothing on the
// screen.
struct HugeArc {
  long long r;
  int a, top;                                          // the top's row
  std::vector<std::vector<std::pair<int, int>>> rows;  // from the top down
};

// Circles far larger than the screen whose top touches a row of it, centred on column
// 320.
// Worked out by hand: py stays at r - k while the midpoint (px, r - k - 1/2) lies
// inside, that is px^2 < (2k + 1) r - (k + 1/2)^2, so the row k below the top runs out
// to px = 70, 122, 158 for r = 5000; with A = 128, s(v) = floor((v + 1) / 2) puts the
// steps of py 5000 and 4999 on the top row and those of 4998 and 4997 (out to px 187)
// on the next.
TEST(Screen, HugeCirclesWhereTheirTopCrossesTheScreen) {
  const HugeArc arcs[] = {
      {5000, 256, 240, {{{250, 390}}, {{198, 249}, {391, 442}}, {{162, 197}, {443, 478}}}},
      {5000, 256, 0, {{{250, 390}}, {{198, 249}, {391, 442}}}},
      {5000, 128, 240, {{{198, 442}}, {{133, 197}, {443, 507}}}},
      {70000, 256, 240, {{{56, 584}}, {{0, 55}, {585, 639}}, {}}},
      {300000, 256, 479, {{{0, 639}}}},
  };
  for (const HugeArc& arc : arcs) {
    SCOPED_TRACE(testing::Message() << "r " << arc.r << " A " << arc.a << " top " << arc.top);
    // Places the centre so that the scaled outline touches row top: r 5000 with A 128 has a scaled
    // radius of 640128 / 256 = 2500, so yc is 240 + 2500 = 2740.
    const long long yc = arc.top + (arc.r * arc.a + 128) / 256;
    Screen s = play_screen();
    s.draw_circle(320, static_cast<float>(yc), static_cast<float>(arc.r), 15,
                  static_cast<float>(arc.a) / 256.0f);
    for (int y = 0; y < arc.top; ++y) ASSERT_TRUE(runs(s, y).empty()) << "row " << y;
    for (std::size_t k = 0; k < arc.rows.size(); ++k)
      EXPECT_EQ(runs(s, arc.top + static_cast<int>(k)), arc.rows[k]) << "row " << arc.top + k;
  }
  // The side of a circle of radius 5000 centred left of the screen: its rightmost
  // column is lit 70 rows either side of the centre, the next 71 to 122.
  Screen s = play_screen();
  s.draw_circle(200 - 5000, 240, 5000, 15);
  std::vector<int> rightmost, next;
  for (int y = 0; y < 480; ++y) {
    if (s.pixel(200, y)) rightmost.push_back(y);
    if (s.pixel(199, y)) next.push_back(y);
  }
  ASSERT_FALSE(rightmost.empty());
  EXPECT_EQ(rightmost.front(), 170);
  EXPECT_EQ(rightmost.back(), 310);
  EXPECT_EQ(rightmost.size(), 141u);
  // Rows 71 to 122 away are 52 on each side, 104 in all. They are listed from the top, so index 51
  // is the last above the centre, 240 - 71 = 169, and index 52 the first below it, 311.
  ASSERT_EQ(next.size(), 104u);
  EXPECT_EQ(next.front(), 118);
  EXPECT_EQ(next[51], 169);
  EXPECT_EQ(next[52], 311);
  EXPECT_EQ(next.back(), 362);
  EXPECT_TRUE(lit_columns(s, 240).size() == 1 && lit_columns(s, 240)[0] == 200);
}

TEST(Screen, CircleRefusesNegativeRadiusAndColourBelowMinusOne) {
  Screen s = play_screen();
  EXPECT_EQ(s.draw_circle(50, 50, -1, 15), Status::refused);
  EXPECT_EQ(s.draw_circle(50, 50, 5, -2), Status::refused);
  EXPECT_TRUE(lit(s).empty());
  EXPECT_EQ(s.draw_circle(50, 50, -0.5f, 15), Status::ok);  // rounds to 0: one pixel
  EXPECT_EQ(s.draw_circle(60, 50, 2, -1), Status::ok);
  EXPECT_EQ(s.read_point(50, 50), 15);
  EXPECT_EQ(s.read_point(62, 50), 15);
}

// A small picture of distinct attributes, including 0.
Sprite drawn_and_captured(Screen& s, int x, int y) {
  s.fill_box(x, y, x + 30, y + 20, 0);
  s.draw_line(x, y, x + 30, y + 20, 10);
  s.plot_point(x + 30, y, 4);
  Sprite sprite;
  EXPECT_EQ(s.capture_sprite(x + 30, y + 20, x, y, sprite), Status::ok);
  return sprite;
}

TEST(Screen, CapturedSpriteIsPutBackByOverwriting) {
  Screen s = play_screen();
  const Sprite ship = drawn_and_captured(s, 0, 0);
  EXPECT_EQ(ship.width, 31);
  EXPECT_EQ(ship.height, 21);
  // Index 30 is the last pixel of the top row, where the point in 4 was put: pixels are stored row
  // by row from the top left.
  EXPECT_EQ(ship.pixels[30], 4);
  // Painting the target in 12 first shows that the sprite's zero pixels are written as well; a put
  // that skipped them would leave 12 showing. Columns 309 and 341 lie just outside the 31 columns
  // from 310 and must keep the 12.
  s.fill_box(300, 300, 400, 400, 12);
  ASSERT_EQ(s.put_sprite(310, 320, ship), Status::ok);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 31; ++x)
      ASSERT_EQ(s.read_point(310 + x, 320 + y), s.read_point(x, y)) << x << "," << y;
  EXPECT_EQ(s.read_point(309, 320), 12);
  EXPECT_EQ(s.read_point(341, 320), 12);
}

TEST(Screen, SpriteReachingPastAnEdgeIsRefusedAndNothingDrawn) {
  Screen s = play_screen();
  Sprite wide{33, 1, std::vector<std::uint8_t>(33, 9)};
  const auto before = s.generation();
  EXPECT_EQ(s.put_sprite(608, 0, wide), Status::refused);  // right edge would be x = 640
  EXPECT_EQ(s.put_sprite(-1, 0, wide), Status::refused);
  EXPECT_EQ(s.put_sprite(0, 479.5f, wide), Status::refused);  // 480: below the screen
  EXPECT_EQ(s.put_sprite(1e30f, 0, wide), Status::refused);
  // A sprite must have a size and as many pixels as width times height: 2 by 2 with three pixels
  // is refused rather than read past its end.
  EXPECT_EQ(s.put_sprite(0, 0, Sprite{}), Status::refused);
  EXPECT_EQ(s.put_sprite(0, 0, Sprite{2, 2, {1, 2, 3}}), Status::refused);
  EXPECT_TRUE(lit(s).empty());
  EXPECT_EQ(s.generation(), before);
  EXPECT_EQ(s.put_sprite(607, 479, wide), Status::ok);
  EXPECT_EQ(s.read_point(639, 479), 9);
}

TEST(Screen, CaptureOutsideTheScreenIsRefused) {
  Screen s = play_screen();
  Sprite out{1, 1, {7}};
  EXPECT_EQ(s.capture_sprite(630, 0, 640, 5, out), Status::refused);
  EXPECT_EQ(s.capture_sprite(-1, 0, 5, 5, out), Status::refused);
  EXPECT_EQ(out.width, 1);
  EXPECT_EQ(out.pixels, std::vector<std::uint8_t>{7});
}

TEST(Screen, SetPaletteTakesComponentsAndRefusesOutOfRange) {
  Screen s = play_screen();
  // A colour is red + 256 * green + 65536 * blue, each from 0 to 63; this one is 73791.
  ASSERT_EQ(s.set_palette(3, 63 + 256 * 32 + 65536 * 1), Status::ok);
  EXPECT_EQ(s.palette()[3].r, 63);
  EXPECT_EQ(s.palette()[3].g, 32);
  EXPECT_EQ(s.palette()[3].b, 1);
  const auto before = s.generation();
  // A component of 64 is refused, not wrapped or clamped, and so is attribute 16, one past mode
  // 12's last. Mode 13 below moves that limit to 255.
  for (auto [attribute, colour] : std::vector<std::pair<float, float>>{{16, 0},
                                                                       {-1, 0},
                                                                       {3, 64},
                                                                       {3, 256 * 64},
                                                                       {3, 65536 * 64},
                                                                       {3, -1},
                                                                       {3, 1e20f},
                                                                       {3, kNaN}}) {
    EXPECT_EQ(s.set_palette(attribute, colour), Status::refused) << attribute << " " << colour;
  }
  EXPECT_EQ(s.palette()[3].r, 63);
  EXPECT_EQ(s.generation(), before);
  ASSERT_EQ(s.set_screen_mode(13), Status::ok);
  EXPECT_EQ(s.set_palette(255, 63), Status::ok);
  EXPECT_EQ(s.set_palette(256, 63), Status::refused);
}

TEST(Screen, EveryChangeMovesTheGeneration) {
  Screen s = play_screen();
  auto moved = [&s, last = s.generation()]() mutable {
    const bool changed = s.generation() != last;
    last = s.generation();
    return changed;
  };
  s.plot_point(1, 1, 2);
  EXPECT_TRUE(moved());
  s.draw_line(0, 5, 9, 5, 2);
  EXPECT_TRUE(moved());
  s.draw_box(0, 5, 9, 9, 2);
  EXPECT_TRUE(moved());
  s.fill_box(0, 5, 9, 9, 2);
  EXPECT_TRUE(moved());
  s.draw_circle(50, 50, 5, 2);
  EXPECT_TRUE(moved());
  s.set_palette(2, 5);
  EXPECT_TRUE(moved());
  s.put_sprite(0, 0, Sprite{1, 1, {3}});
  EXPECT_TRUE(moved());
  s.scroll_up(1);
  EXPECT_TRUE(moved());
  s.set_pixel(3, 3, 1);
  EXPECT_TRUE(moved());
  s.clear_screen();
  EXPECT_TRUE(moved());
  s.set_screen_mode(13);
  EXPECT_TRUE(moved());
  Sprite copy;
  s.capture_sprite(0, 0, 3, 3, copy);
  s.read_point(0, 0);
  EXPECT_FALSE(moved());
}

// Each operation on a busy screen: every pixel it changed lies in an area the screen
// names for it, and those areas hold little else.
struct DrawCase {
  const char* what;
  void (*draw)(Screen&);
  long most_marked;  // pixels the areas may cover
};

// Some budgets are the exact size of what is visible: the ellipse spans columns 0 to 42 and rows 0
// to 22, so 43 * 23, and the cut glyph 4 by 4 pixels. The slanted line gets an eighth of the
// screen, which a single bounding box around it would exceed by far, so its changes have to come
// in several pieces.
const DrawCase kDrawCases[] = {
    {"a point", [](Screen& s) { s.plot_point(5, 7, 14); }, 1},
    {"a shot's bar", [](Screen& s) { s.fill_box(300, 200, 301, 208, 10); }, 18},
    {"a box reaching past the edge", [](Screen& s) { s.fill_box(-20, 470, 30, 500, 3); }, 31 * 10},
    {"a long slanted line", [](Screen& s) { s.draw_line(-50, -10, 700, 470, 12); }, 640 * 480 / 8},
    {"a styled box", [](Screen& s) { s.draw_box(100, 100, 300, 200, 9, 0x5555); }, 4 * 201 * 30},
    {"a circle", [](Screen& s) { s.draw_circle(320, 240, 30, 13); }, 61 * 61},
    {"an ellipse over the corner", [](Screen& s) { s.draw_circle(2, 2, 40, 11, 0.5f); }, 43 * 23},
    {"a sprite",
     [](Screen& s) {
       s.put_sprite(600, 400, Sprite{3, 2, {1, 2, 3, 4, 5, 6}});
     },
     6},
    {"a row of glyphs",
     [](Screen& s) {
       const std::uint8_t rows[16] = {0xFF, 0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42,
                                      0x81, 0xFF, 0x0F, 0xF0, 0x33, 0xCC, 0x55, 0xAA};
       for (int c = 0; c < 10; ++c) s.paint_glyph(8 * c, 16, rows, 16, 15);
     },
     80 * 16},
    {"a glyph cut by the edge",
     [](Screen& s) {
       const std::uint8_t rows[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
       s.paint_glyph(636, 476, rows, 8, 4);
     },
     16},
    {"a scroll", [](Screen& s) { s.scroll_up(16); }, 640 * 480},
    {"a cleared screen", [](Screen& s) { s.clear_screen(); }, 640 * 480},
};

class ScreenChanges : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ScreenChanges, NameEveryPixelTheOperationChanged) {
  const DrawCase& c = GetParam();
  Screen s = play_screen();
  // Stripes on every third row in attributes 1 to 7 give the screen content to lose, so that
  // clearing, scrolling or overwriting really alters pixels.
  for (int y = 0; y < 480; y += 3) s.draw_line(0, y, 639, y, static_cast<float>(1 + y % 7));
  const std::vector<std::uint8_t> before(s.pixels(), s.pixels() + 640 * 480);
  const std::uint64_t since = s.generation();
  c.draw(s);
  const auto changes = s.changes_since(since);
  ASSERT_TRUE(changes) << c.what;
  long marked = 0;
  // Areas include both end columns and rows, hence the + 1. Overlapping areas are counted twice,
  // so the budget also limits repeated marking.
  for (const ScreenChange& ch : *changes) {
    EXPECT_GT(ch.generation, since) << c.what;
    marked += static_cast<long>(ch.area.x1 - ch.area.x0 + 1) * (ch.area.y1 - ch.area.y0 + 1);
  }
  EXPECT_LE(marked, c.most_marked) << c.what;
  int unnamed = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // An area may cover pixels that kept their value; it is a changed pixel outside all areas
      // that counts as a failure, since a display redrawing just the named areas would leave it
      // stale.
      if (s.pixel(x, y) == before[static_cast<std::size_t>(y) * 640 + x]) continue;
      bool named = false;
      for (const ScreenChange& ch : *changes)
        named = named || (ch.area.x0 <= x && x <= ch.area.x1 && ch.area.y0 <= y && y <= ch.area.y1);
      if (!named && unnamed++ < 3) ADD_FAILURE() << c.what << ": " << x << "," << y << " unnamed";
    }
  EXPECT_EQ(unnamed, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenChanges, ::testing::ValuesIn(kDrawCases),
                         test::NamedByWhat{});

TEST(ScreenChanges, AreKeptFromTheLastLookOnAndLostWithANewModeOrPalette) {
  Screen s = play_screen();
  const std::uint64_t start = s.generation();
  s.plot_point(1, 1, 2);
  const std::uint64_t after_one = s.generation();
  s.plot_point(600, 400, 3);
  // changes_since() has two kinds of nothing: an empty list says that nothing changed, and no list
  // at all says that everything may have.
  ASSERT_TRUE(s.changes_since(start));
  EXPECT_EQ(s.changes_since(start)->size(), 2u);
  ASSERT_TRUE(s.changes_since(after_one));
  ASSERT_EQ(s.changes_since(after_one)->size(), 1u);
  EXPECT_EQ(s.changes_since(after_one)->front().area, (PixelArea{600, 400, 600, 400}));
  EXPECT_TRUE(s.changes_since(s.generation())->empty()) << "nothing since the last look";
  s.read_point(3, 3);
  EXPECT_TRUE(s.changes_since(s.generation())->empty()) << "reading changes nothing";

  const std::uint64_t before_palette = s.generation();
  s.set_palette(2, 5);
  EXPECT_FALSE(s.changes_since(before_palette)) << "a new colour shows everywhere";
  const std::uint64_t before_mode = s.generation();
  s.set_screen_mode(13);
  EXPECT_FALSE(s.changes_since(before_mode)) << "a new mode is new everywhere";
  // The loss touches looks taken before the change; from the new generation on, the list works
  // again and starts empty.
  EXPECT_TRUE(s.changes_since(s.generation())->empty());
}

TEST(ScreenChanges, ALookerThatKeepsUpIsNeverToldEverythingChanged) {
  // Frame after frame of scattered points, far more than the screen keeps in all.
  Screen s = play_screen();
  std::uint64_t looked = s.generation();
  for (int frame = 0; frame < 400; ++frame) {
    // Over 400 frames this adds 24000 changes. Neighbouring points lie far apart, so they do not
    // join into one area, and each look expects all 60 of its own frame.
    for (int i = 0; i < 60; ++i)
      s.plot_point(static_cast<float>((i * 97 + frame) % 640), static_cast<float>((i * 31) % 480),
                   static_cast<float>(1 + i % 15));
    const auto changes = s.changes_since(looked);
    ASSERT_TRUE(changes) << "frame " << frame;
    EXPECT_EQ(changes->size(), 60u) << "frame " << frame;
    looked = s.generation();
  }
  EXPECT_FALSE(s.changes_since(0)) << "the first frames are long forgotten";
}

TEST(Screen, ScrollUpMovesRowsAndBlanksTheBottom) {
  Screen s;
  // On the text screen's 400 rows, the band at 16..31 moves to 0..15 and the band at 384..399 to
  // 368..383, leaving the last 16 rows as 0.
  s.fill_box(0, 16, 639, 31, 7);
  s.fill_box(0, 384, 639, 399, 2);
  s.scroll_up(16);
  EXPECT_EQ(s.read_point(0, 0), 7);
  EXPECT_EQ(s.read_point(639, 15), 7);
  EXPECT_EQ(s.read_point(0, 16), 0);
  EXPECT_EQ(s.read_point(0, 368), 2);
  EXPECT_EQ(s.read_point(0, 384), 0);
  s.scroll_up(10000);
  EXPECT_TRUE(lit(s).empty());
}

}  // namespace
}  // namespace kv

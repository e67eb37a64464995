#include "enemy/enemy_sprites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy/enemy_ship.h"
#include "platform/rounding.h"
#include "tests/support/scenario.h"

namespace kv {
namespace {

// Pictures are written one hex digit per pixel attribute: 0 black, 1 blue, 2 green,
// 4 red, 9 light blue, a light green, b light cyan, c light red, d light magenta,
// e yellow.
using Picture = std::vector<std::string>;

// Look A, worked out on paper from its drawing centred on (50, 50): the blue hull
// (columns 1..27, rows 1..13) with the yellow core (columns 6..22, rows 4..10), then
// the two red dashed outlines.
//
// Inner outline, style 10101 = 0010 0111 0111 0101: 80 positions, bottom row 13
// (columns 1..27, positions 0..26), top row 1 (27..53), right column 27 (rows 1..13,
// 54..66), left column 1 (67..79). Position p draws when bit 15 - p mod 16 is set:
// bottom row 13 gets columns 3, 6, 7, 8, 10, 11, 12, 14, 16, 19, ...; where a bit is
// clear the blue fill stays.
//
// Outer outline, style 11111 = 0010 1011 0110 0111: 88 positions, bottom row 14
// (columns 0..28, positions 0..28), top row 0 (29..57), right column 28 (rows 0..14,
// 58..72), left column 0 (73..87); clear bits leave the cleared screen's black. The
// corners are visited twice: the top-left corner is drawn by position 29 (bit 2, set)
// and position 73 (bit 6, clear); the bottom-left corner is clear at position 0 but
// drawn at position 87 (bit 8, set).
const Picture kLookA = {
    "44400404044044004440040404404",  //
    "44141411411444144414141141140",  //
    "01111111111111111111111111140",  //
    "04111111111111111111111111114",  //
    "441111eeeeeeeeeeeeeeeee111144",  //
    "441111eeeeeeeeeeeeeeeee111144",  //
    "411111eeeeeeeeeeeeeeeee111140",  //
    "041111eeeeeeeeeeeeeeeee111110",  //
    "041111eeeeeeeeeeeeeeeee111144",  //
    "441111eeeeeeeeeeeeeeeee111110",  //
    "011111eeeeeeeeeeeeeeeee111144",  //
    "44111111111111111111111111110",  //
    "01111111111111111111111111114",  //
    "44141144414441414114114441444",  //
    "40404044044004440040404404400",  //
};

// Look B, worked out on paper: the green plate, six black dashed outlines (a set bit
// paints black, a clear bit leaves green), then the ellipses, each pixel pair from
// the circle steps with the vertical offsets scaled by s(v) = floor((v A + 128) / 256):
// - r 15, A 154 (colour d): s(15) = 9, so the top and bottom are rows 12 -/+ 9 = 3 and
//   21, centre column 16; s(0) = 0 puts the side points on row 12, columns 1 and 31.
// - r 7, A 51 (colour 9): s(0..2) = 0 and s(3..7) = 1, so it is flat: row 12 holds
//   only its side points at columns 9 and 23, rows 11 and 13 its long edges.
// - r 13, A 128 (colour c): s(13) = 7 (6.5 + 0.5 rounds down by the floor),
//   rows 5 and 19.
// Then the blue square outline, columns 14..18 and rows 10..14, on top of all.
const Picture kLookB = {
    "220200222020202222020022202020222",  //
    "002220002022022222222000202202220",  //
    "220002220222022200200222022202222",  //
    "0020220020202ddddddd2200202020020",  //
    "22200022ddddd2022020ddddd00202020",  //
    "222222dd02220ccccccc02000dd000222",  //
    "20022d222cccc2222222cccc222d20002",  //
    "222dd02cc222222222222222cc22dd002",  //
    "02dd2cc222bbbbbbbbbbbbb222cc0dd00",  //
    "22d0c022bb2222aaaaa2222bb222c2d22",  //
    "0ddcc2bb2aaaaa11111aaaaa2bb0ccdd0",  //
    "0d2c0b2aa299991999199992aa2b0c0d2",  //
    "2d2c2b2a29222212221222292a2b0c2d0",  //
    "2d2c2b2aa299991999199992aa2b2c2d2",  //
    "2ddcc0bb2aaaaa11111aaaaa2bb2ccdd2",  //
    "00d2c222bb2222aaaaa2222bb220c2d22",  //
    "20dd0cc222bbbbbbbbbbbbb222cc0dd22",  //
    "000dd02cc222222222222222cc20dd220",  //
    "22000d222cccc2222222cccc222d22222",  //
    "002022dd02202ccccccc02020dd000020",  //
    "22200020ddddd0022200ddddd20202020",  //
    "2222020220200ddddddd0202202000222",  //
    "200220222022200200222022202220002",  //
    "222200020220222222220002022022202",  //
    "022020022202020222202002220202020",  //
};

char digit(int attribute) {
  return "0123456789abcdef"[attribute & 15];
}

Picture picture_of(const Sprite& sprite) {
  Picture rows;
  for (int y = 0; y < sprite.height; ++y) {
    std::string row;
    for (int x = 0; x < sprite.width; ++x) {
      row += digit(sprite.pixels[static_cast<std::size_t>(y) * sprite.width + x]);
    }
    rows.push_back(row);
  }
  return rows;
}

Picture picture_at(const Screen& screen, int left, int top, int width, int height) {
  Picture rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) row += digit(screen.read_point(x, y));
    rows.push_back(row);
  }
  return rows;
}

class EnemyLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    g.p.screen.set_screen_mode(12);
    g.s.enemy_speed = 0.7f;
  }
  test::Scenario scenario;
  Game& g = scenario.game;
};

TEST_F(EnemyLooks, BothLooksAreCapturedAsDrawn) {
  build_enemy_sprites(g);
  EXPECT_EQ(picture_of(g.s.enemy_sprite_a), kLookA);
  EXPECT_EQ(picture_of(g.s.enemy_sprite_b), kLookB);
  EXPECT_EQ(g.s.enemy_sprites_ready, 1.0f);
}

TEST_F(EnemyLooks, LookAIsDrawnOverWhatTheScreenShows) {
  // Look A is drawn without clearing first: where its outer outline skips a pixel,
  // what stood there before is captured with it. Look B follows a clear.
  g.p.screen.fill_box(0, 0, 639, 479, 7);
  build_enemy_sprites(g);
  Picture want_a = kLookA;
  for (std::string& row : want_a) {
    for (char& c : row) {
      if (c == '0') c = '7';
    }
  }
  EXPECT_EQ(picture_of(g.s.enemy_sprite_a), want_a);
  EXPECT_EQ(picture_of(g.s.enemy_sprite_b), kLookB);
  EXPECT_EQ(g.s.enemy_x, 50);
  EXPECT_EQ(g.s.enemy_y, 50);
}

TEST_F(EnemyLooks, BuildingLeavesTheScreenClear) {
  build_enemy_sprites(g);
  EXPECT_EQ(picture_at(g.p.screen, 0, 0, 100, 100), Picture(100, std::string(100, '0')));
}

TEST_F(EnemyLooks, TheFirstDrawShowsTheSpawnedEnemyInItsLook) {
  draw_enemy(g);
  const bool look_b = g.s.enemy_kind == 1;
  const Picture shown = picture_at(g.p.screen, round_even(g.s.enemy_x), round_even(g.s.enemy_y),
                                   look_b ? 33 : 29, look_b ? 25 : 15);
  EXPECT_EQ(shown, look_b ? kLookB : kLookA);
}

TEST_F(EnemyLooks, EachLookIsPutWhereTheEnemyIs) {
  build_enemy_sprites(g);
  g.s.enemy_x = 200;
  g.s.enemy_y = 100;
  g.s.enemy_kind = 0;
  draw_enemy(g);
  g.s.enemy_x = 300.5f;  // halves round to the even pixel: 300
  g.s.enemy_y = 200;
  g.s.enemy_kind = 1;
  draw_enemy(g);
  EXPECT_EQ(picture_at(g.p.screen, 200, 100, 29, 15), kLookA);
  EXPECT_EQ(picture_at(g.p.screen, 300, 200, 33, 25), kLookB);
}

}  // namespace
}  // namespace kv

/*
 * Checks what setup_play_screen leaves behind: the start values of ship, weapon and speed, the
 * pixels of the ship and heart sprites, and a screen that is blank below the status line. The
 * fixture runs the setup once for each test on a new Scenario, so the tests only read the result.
 */
#include "core/play_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/scenario.h"
#include "../support/screen_reader.h"

namespace kv {
namespace {

class PlaySetup : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the setup, since the status line it prints is expected to read "Energy: 7".
    sc.game.s.energy = 7;
    setup_play_screen(sc.game);
  }
  GameState& s() { return sc.game.s; }
  test::Scenario sc;
};

TEST_F(PlaySetup, LeavesTheShipBelowTheScreenWithTheLasersAndSpeedOne) {
  EXPECT_EQ(sc.game.p.screen.mode(), ScreenMode::mode12);
  EXPECT_EQ(s().ship_x, 10);
  EXPECT_EQ(s().ship_y, 480);
  EXPECT_EQ(s().weapon_type, 6);
  EXPECT_EQ(s().scroll_speed, 1);
}

TEST_F(PlaySetup, TheShipSpriteIsItsBarrelSlitAndWings) {
  const Sprite& ship = s().ship_sprite;
  ASSERT_EQ(ship.width, 31);
  ASSERT_EQ(ship.height, 21);
  for (int row = 0; row < 21; ++row) {
    for (int col = 0; col < 31; ++col) {
      // Later rules override earlier ones. In column 15 the slit is dark down to row 17, row 18 is
      // barrel colour again, and row 19 is lit across all 31 columns for the wings.
      int want = 0;
      if (col >= 13 && col <= 17) want = 14;
      if (col == 15 && row <= 17) want = 0;
      if (row == 19) want = 14;
      EXPECT_EQ(ship.pixels[static_cast<std::size_t>(row * 31 + col)], want) << col << "," << row;
    }
  }
}

TEST_F(PlaySetup, TheHeartIsBuiltFromItsRowsInLightRedAndItsEraserIsBlank) {
  const char* rows[] = {"0110110", "1111111", "1111111", "1111111",
                        "1111111", "0111110", "0011100", "0001000"};
  const Sprite& heart = s().heart_sprite;
  ASSERT_EQ(heart.width, 7);
  ASSERT_EQ(heart.height, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 7; ++x) {
      const int want = rows[y][x] == '1' ? 12 : 0;
      EXPECT_EQ(heart.pixels[static_cast<std::size_t>(y * 7 + x)], want) << x << "," << y;
      // The bitmap is indexed column first while the sprite is stored row by row: x 2, y 1 is
      // heart_bitmap[2][1] but pixels[9].
      EXPECT_EQ(s().heart_bitmap[x][y], want);
    }
  }
  ASSERT_EQ(s().heart_eraser.width, 7);
  ASSERT_EQ(s().heart_eraser.height, 8);
  for (const std::uint8_t a : s().heart_eraser.pixels) EXPECT_EQ(a, 0);
}

TEST_F(PlaySetup, TheScreenShowsOnlyTheStatusLineAndTheBeamColourIsSet) {
  const Screen& screen = sc.game.p.screen;
  EXPECT_EQ(test::row_text(screen, 1).substr(0, 9), "Energy: 7");
  // The enemy spawned before the last clear: nothing below the status row yet.
  for (int y = 16; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (screen.pixel(x, y) != 0) FAIL() << "pixel (" << x << ", " << y << ") is lit";
  // Palette components run from 0 to 63, so this is full red with some blue.
  EXPECT_EQ(screen.palette()[8].r, 63);
  EXPECT_EQ(screen.palette()[8].g, 0);
  EXPECT_EQ(screen.palette()[8].b, 15);
  // The enemy is placed and its looks are built.
  EXPECT_EQ(s().enemy_sprites_ready, 1);
  EXPECT_GE(s().enemy_x, 1);
  EXPECT_LE(s().enemy_x, 605);
}

}  // namespace
}  // namespace kv

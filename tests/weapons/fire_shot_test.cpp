/*
 * Fires shots from a ship at a known place and checks what each leaves in the slot table, the
 * counters, the sound log and the screen. Slots run from 1 to kShotSlots, and a y of 0 marks a
 * free one. The tests fill or free slots by writing the table directly, then call fire_shot and
 * see which slot it took from the entry and the tone's pitch.
 */
#include "weapons/fire_shot.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/scenario.h"
#include "platform/timing.h"

namespace kv {
namespace {

class FireShot : public ::testing::Test {
 protected:
  void SetUp() override {
    sc.game.p.screen.set_screen_mode(12);
    s().ship_x = 100;
    s().ship_y = 460;
    s().energy = 7;
  }
  GameState& s() { return sc.game.s; }
  // The log is not cleared between shots, so this gives the pitch of each tone since the test
  // began, in order.
  std::vector<double> tones() const {
    std::vector<double> hz;
    for (const ToneEvent& t : sc.backend.sound_log()) hz.push_back(t.frequency_hz);
    return hz;
  }

  test::Scenario sc;
};

TEST_F(FireShot, FirstShotTakesSlotOneWithItsToneAndIsCounted) {
  fire_shot(sc.game);
  ASSERT_EQ(sc.backend.sound_log().size(), 1u);
  const ToneEvent& tone = sc.backend.sound_log()[0];
  EXPECT_EQ(tone.frequency_hz, 1020);
  EXPECT_NEAR(tone.length_s, 0.3 * kTickSeconds, 1e-9);
  EXPECT_EQ(s().shot_table[1].x, 100);
  EXPECT_EQ(s().shot_table[1].y, 460);
  EXPECT_EQ(s().shots_fired, 1);
  EXPECT_EQ(s().shots_in_flight, 1);
  // The status line was drawn: the row's "E" of "Energy:" is lit in white.
  bool lit = false;
  // One white pixel in the first 8 by 16 cell is enough; the letter's shape is not checked.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) lit = lit || sc.game.p.screen.pixel(x, y) == 15;
  EXPECT_TRUE(lit);
}

TEST_F(FireShot, EachFurtherShotTakesTheNextSlotAndAHigherTone) {
  fire_shot(sc.game);
  s().ship_x = 200;
  fire_shot(sc.game);
  EXPECT_EQ(tones(), (std::vector<double>{1020, 1040}));
  EXPECT_EQ(s().shot_table[2].x, 200);
  EXPECT_EQ(s().fire_slot, 2);
  EXPECT_EQ(s().shots_fired, 2);
  EXPECT_EQ(s().shots_in_flight, 2);
}

TEST_F(FireShot, TheLowestFreeSlotIsReusedFirst) {
  fire_shot(sc.game);
  fire_shot(sc.game);
  s().shot_table[1].y = 0;  // slot 1 has left the screen
  // The count is kept apart from the table, so freeing a slot by hand means lowering it too; the
  // next shot brings it back to 2.
  s().shots_in_flight = 1;
  s().ship_x = 300;
  fire_shot(sc.game);
  EXPECT_EQ(tones(), (std::vector<double>{1020, 1040, 1020}));
  EXPECT_EQ(s().shot_table[1].x, 300);
  EXPECT_EQ(s().shot_table[3].y, 0);
  EXPECT_EQ(s().shots_in_flight, 2);
}

TEST_F(FireShot, TheLastSlotSoundsHighest) {
  // Stops one short, leaving only the last slot free. At 1020 for slot 1 and 20 more for each
  // further one, 2840 belongs to slot 92.
  for (int i = 1; i < kShotSlots; ++i) s().shot_table[i] = {10, 100};
  fire_shot(sc.game);
  EXPECT_EQ(tones(), (std::vector<double>{2840}));
  EXPECT_EQ(s().shot_table[kShotSlots].y, 460);
}

TEST_F(FireShot, AFullTableChangesNothingAtAll) {
  // Each slot gets its own x, so an overwritten or shifted entry would show.
  for (int i = 1; i <= kShotSlots; ++i) s().shot_table[i] = {static_cast<std::int16_t>(i), 100};
  s().shots_in_flight = kShotSlots;
  s().shots_fired = 500;
  const auto table = s().shot_table;
  const std::vector<std::uint8_t> before(sc.game.p.screen.pixels(),
                                         sc.game.p.screen.pixels() + 640 * 480);
  fire_shot(sc.game);
  EXPECT_TRUE(sc.backend.sound_log().empty());
  EXPECT_EQ(s().shots_fired, 500);
  EXPECT_EQ(s().shots_in_flight, kShotSlots);
  for (int i = 1; i <= kShotSlots; ++i) {
    EXPECT_EQ(s().shot_table[i].x, table[i].x);
    EXPECT_EQ(s().shot_table[i].y, table[i].y);
  }
  // No status row has been drawn in this test, so even a repaint of it would show as a difference.
  EXPECT_TRUE(std::equal(before.begin(), before.end(), sc.game.p.screen.pixels()));
}

TEST_F(FireShot, TheShipsPositionIsRoundedHalvesToEven) {
  struct Case {
    float ship_x, ship_y;
    int x, y;
  };
  // Halves go to the even neighbour: 100.5 gives 100 but 101.5 gives 102. The last case has no
  // halves and rounds to the nearest.
  for (const Case c : {Case{100.5f, 459.5f, 100, 460}, Case{101.5f, 458.5f, 102, 458},
                       Case{100.4f, 25.6f, 100, 26}}) {
    // Frees slot 1 again, so that each case's shot lands there and not in the next slot.
    s().shot_table[1] = {};
    s().ship_x = c.ship_x;
    s().ship_y = c.ship_y;
    fire_shot(sc.game);
    EXPECT_EQ(s().shot_table[1].x, c.x) << c.ship_x;
    EXPECT_EQ(s().shot_table[1].y, c.y) << c.ship_y;
  }
}

}  // namespace
}  // namespace kv

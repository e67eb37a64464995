#include "core/frame_loop.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/headless_run.h"
#include "../support/png_read.h"
#include "../support/scenario.h"
#include "../support/screen_reader.h"
#include "core/play_setup.h"
#include "platform/keyboard.h"
#include "platform/timing.h"

namespace kv {
namespace {

constexpr int kYellow = 14;

class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    // The start-up's first values that play relies on: no deathray beam, full energy.
    s().laser_state = -1;
    s().energy = 7;
    setup_play_screen(sc.game);
    park_enemy();
  }

  // The enemy waits high in the middle, far from the ship and the shots here.
  void park_enemy() {
    s().enemy_x = 300;
    s().enemy_y = 150;
    s().enemy_kind = 0;
  }

  // One frame that reads `key` (none when empty).
  void frame(const std::string& key = "") {
    if (!key.empty()) sc.game.p.keys.push(key);
    frame_step(sc.game);
  }

  GameState& s() { return sc.game.s; }
  std::string row(int r) const { return test::row_text(sc.game.p.screen, r); }
  int pixel(int x, int y) const { return sc.game.p.screen.pixel(x, y); }

  // The ship's image with its reference point at (x, y): the barrel with its dark
  // slit, and the wings one row above the bottom.
  void expect_ship_at(int x, int y) {
    const int left = x - 15, top = y - 20;
    EXPECT_EQ(pixel(left + 13, top), kYellow);
    EXPECT_EQ(pixel(left + 17, top), kYellow);
    EXPECT_EQ(pixel(left + 15, top), 0);
    EXPECT_EQ(pixel(left + 15, top + 17), 0);
    EXPECT_EQ(pixel(left + 15, top + 18), kYellow);
    EXPECT_EQ(pixel(left + 12, top), 0);
    EXPECT_EQ(pixel(left + 18, top), 0);
    EXPECT_EQ(pixel(left, top + 19), kYellow);
    EXPECT_EQ(pixel(left + 30, top + 19), kYellow);
    EXPECT_EQ(pixel(left, top + 20), 0);
    EXPECT_EQ(pixel(left + 15, top + 20), kYellow);
  }

  test::Scenario sc;
};

TEST_F(FrameLoop, TheFirstFramePutsTheShipAt15And460) {
  EXPECT_EQ(s().ship_x, 10);
  EXPECT_EQ(s().ship_y, 480);
  frame();
  EXPECT_EQ(s().ship_x, 15);
  EXPECT_EQ(s().ship_y, 460);
  // The old rectangle (-5, 460)-(25, 480) is cleared after the put, which blanks the
  // new image's bottom row until the next frame puts the ship again.
  EXPECT_EQ(pixel(13, 460), 0);
  EXPECT_EQ(pixel(15, 460), 0);
  EXPECT_EQ(pixel(0, 459), kYellow);
  EXPECT_EQ(pixel(13, 440), kYellow);
  frame();
  expect_ship_at(15, 460);
  EXPECT_EQ(sc.game.frames, 2u);
}

TEST_F(FrameLoop, ArrowsMoveTheShipTenPixelsWithinItsLimits) {
  struct Case {
    float from;
    std::string key;
    float to;
  };
  for (const Case& c :
       {Case{100, kKeyRight, 110}, Case{100, kKeyLeft, 90}, Case{615, kKeyRight, 622},
        Case{622, kKeyRight, 622}, Case{623, "", 623}, Case{624, "", 624}, Case{625, "", 622},
        Case{20, kKeyLeft, 15}, Case{15, kKeyLeft, 15}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.from);
    s().ship_x = c.from;
    s().ship_y = 460;
    frame(c.key);
    EXPECT_EQ(s().ship_x, c.to);
    EXPECT_EQ(s().ship_y, 460);
  }
}

TEST_F(FrameLoop, AMovedShipIsDrawnAtItsNewPlaceAndItsOldImageCleared) {
  s().ship_x = 300;
  s().ship_y = 460;
  frame();
  frame();
  expect_ship_at(300, 460);
  frame(kKeyRight);
  // In the frame of the move, the old rectangle (285..315) is cleared after the put:
  // the new barrel (x 308..312) is blank, the new right wing's end is not.
  EXPECT_EQ(pixel(308, 440), 0);
  EXPECT_EQ(pixel(312, 450), 0);
  EXPECT_EQ(pixel(315, 459), 0);
  EXPECT_EQ(pixel(316, 459), kYellow);
  EXPECT_EQ(pixel(325, 459), kYellow);
  frame();
  expect_ship_at(310, 460);
  // The old image's left wing and barrel are gone.
  EXPECT_EQ(pixel(285, 459), 0);
  EXPECT_EQ(pixel(293, 440), 0);
}

TEST_F(FrameLoop, TheShipIsKeptWithinItsRows) {
  struct Case {
    float from, to;
  };
  for (const Case c : {Case{10, 25}, Case{24.5f, 25}, Case{300, 300}, Case{461, 460}}) {
    s().ship_x = 300;
    s().ship_y = c.from;
    frame();
    EXPECT_EQ(s().ship_y, c.to) << c.from;
  }
}

TEST_F(FrameLoop, UnderADeathrayBeamTheShipHoldsItsColumnButTheSpeedKeysAct) {
  s().ship_x = 300;
  s().laser_state = 0;
  frame(kKeyRight);
  frame(kKeyLeft);
  EXPECT_EQ(s().ship_x, 300);
  frame(kKeyUp);
  EXPECT_EQ(s().scroll_speed, 2);
}

TEST_F(FrameLoop, SpeedKeysStepSkippingZeroWithinTen) {
  struct Case {
    float from;
    std::string key;
    float to;
  };
  for (const Case& c :
       {Case{1, kKeyDown, -1}, Case{-1, kKeyUp, 1}, Case{2, kKeyDown, 1}, Case{-2, kKeyUp, -1},
        Case{10, kKeyUp, 10}, Case{-10, kKeyDown, -10}, Case{5, "\\", 1}, Case{-7, "\\", 1},
        Case{3, kKeyUp, 4}, Case{12, "", 10}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.from);
    s().scroll_speed = c.from;
    frame(c.key);
    EXPECT_EQ(s().scroll_speed, c.to);
    EXPECT_EQ(s().prev_scroll_speed, c.from);
  }
}

TEST_F(FrameLoop, DigitKeysOneToSevenSelectTheWeaponWhenNoShotIsOnTheScreen) {
  struct Case {
    std::string key;
    float weapon;
  };
  // Only a digit key has a value; an extended key counts 0 even when its scan
  // character is a digit (Alt+N arrives as "\0" "1").
  for (const Case& c : {Case{"1", 0}, Case{"4", 3}, Case{"7", 6}, Case{"8", 6}, Case{"9", 6},
                        Case{"0", 6}, Case{"a", 6}, Case{"\\", 6}, Case{kKeyUp, 6},
                        Case{extended_key('1'), 6}, Case{extended_key('3'), 6}}) {
    s().weapon_type = 6;
    frame(c.key);
    const std::string shown = c.key[0] == '\0' ? "\\0" + c.key.substr(1) : c.key;
    EXPECT_EQ(s().weapon_type, c.weapon) << "key " << shown;
  }
}

TEST_F(FrameLoop, AChangedWeaponIsLabelledAndTheSameOneIsNot) {
  frame("7");  // already LASERS
  EXPECT_EQ(row(1).substr(0, 9), "Energy: 7");
  frame("1");
  EXPECT_EQ(s().weapon_type, 0);
  EXPECT_EQ(row(1).substr(0, 49), std::string(30, ' ') + "Weapon type: FLAT L");
}

TEST_F(FrameLoop, AWeaponKeyWithAShotOnTheScreenPrintsTheRefusal) {
  const std::string refusal =
      "You can't change your weapon type when there is a bullet on the screen!";
  // Even the digit of the weapon in use is refused. The message covers the status row
  // up to column 71; the score's last cells stay ("Score: -1" at 69..77).
  for (const std::string key : {"1", "7"}) {
    SCOPED_TRACE(key);
    frame(" ");
    ASSERT_GE(s().shots_in_flight, 1);
    frame(key);
    EXPECT_EQ(s().weapon_type, 6);
    EXPECT_EQ(row(1), refusal + "re: -" + std::to_string(static_cast<int>(s().shots_fired)));
  }
}

TEST_F(FrameLoop, SpaceFiresFromTheShipAndTheShotFliesFromTheSameFrame) {
  frame();
  frame(" ");
  EXPECT_EQ(s().shots_fired, 1);
  EXPECT_EQ(s().shots_in_flight, 1);
  EXPECT_EQ(s().shot_table[1].x, 15);
  EXPECT_EQ(s().shot_table[1].y, 455);  // already moved once in the frame that fired
  frame();
  EXPECT_EQ(s().shot_table[1].y, 450);
  // The LASERS bar at (15, 450): x 15..16, y 446..454.
  EXPECT_EQ(pixel(15, 446), 10);
  EXPECT_EQ(pixel(16, 454), 10);
}

TEST_F(FrameLoop, ACheatWeaponKeepsSpaceFromTheShotTable) {
  s().deathray = -1;
  frame(" ");
  s().deathray = 0;
  s().always_hit_laser = -1;
  frame(" ");
  EXPECT_EQ(s().shot_table[1].y, 0);
  EXPECT_EQ(s().shots_in_flight, 0);
}

TEST_F(FrameLoop, QuitEndsTheProgramInTheMiddleOfFlyingShots) {
  frame(" ");
  frame();
  frame(" ");
  ASSERT_EQ(s().shots_in_flight, 2);
  const std::uint64_t frames = sc.game.frames;
  for (const std::string key : {"q", "Q"}) {
    sc.game.p.keys.push(key);
    EXPECT_TRUE(sc.ends_program([&] { frame_step(sc.game); })) << key;
    EXPECT_EQ(sc.game.frames, frames);
    EXPECT_EQ(s().shots_in_flight, 2);
  }
}

// The whole program on the headless machine: "n" declines the instructions, two
// shots go up, and "q" ends the run while they fly.
TEST(Program, QuitKeyEndsTheRunWhileShotsFly) {
  HeadlessOptions options;
  options.keys = {{0.5, "n"}, {1.0, " "}, {1.1, " "}, {1.3, "q"}};
  options.until_s = 10.0;
  test::Scenario sc(std::move(options));
  EXPECT_TRUE(sc.run());
  EXPECT_EQ(sc.game.s.shots_in_flight, 2);
  EXPECT_GT(sc.game.frames, 0u);
  std::vector<double> shot_tones;
  for (const ToneEvent& t : sc.backend.sound_log())
    if (t.frequency_hz >= 1000) shot_tones.push_back(t.frequency_hz);
  EXPECT_EQ(shot_tones, (std::vector<double>{1020, 1040}));
}

// The same through kestrav-headless and its files: the ship steered, the speed raised,
// two shots fired, a refused weapon change, and "q" while both shots climb.
TEST(Program, AScriptedRunShowsTheShipItsShotsAndTheirTones) {
  test::HeadlessRun r;
  // The first frame types the heart's alert before the ship is put: play starts at 2 s.
  r.write("keys.txt",
          "0.1 n\n2.0 right\n2.1 right\n2.2 right\n2.3 up\n2.4 space\n2.5 space\n"
          "2.6 1\n2.8 q\n");
  ASSERT_EQ(r.run({"--keys", "keys.txt", "--until", "20", "--snap", "2.7:play.png", "--state",
                   "st.json", "--sound-log", "tones.log"}),
            0)
      << r.err();
  const std::string state = r.read("st.json");
  const std::pair<const char*, double> values[] = {
      {"ship_x", 45},     {"ship_y", 460},        {"scroll_speed", 2},
      {"weapon_type", 6}, {"shots_in_flight", 2}, {"shots_fired", 2},
  };
  for (const auto& [field, value] : values)
    EXPECT_EQ(test::state_number(state, field), value) << field;

  std::istringstream log(r.read("tones.log"));
  std::vector<double> shot_tones;
  for (double start, hz, length; log >> start >> hz >> length;) {
    if (hz < 1000) continue;
    shot_tones.push_back(hz);
    EXPECT_NEAR(length, 0.3 * kTickSeconds, 1e-6);
  }
  EXPECT_EQ(shot_tones, (std::vector<double>{1020, 1040}));

  // Both LASERS bars climb the ship's column (x 45..46) above it.
  const auto image = test::read_png(r.path("play.png").string());
  ASSERT_TRUE(image);
  int green_rows = 0;
  for (int y = 16; y < 440; ++y)
    green_rows += image->at(45, y) == std::array<std::uint8_t, 3>{85, 255, 85} &&
                  image->at(46, y) == std::array<std::uint8_t, 3>{85, 255, 85};
  EXPECT_EQ(green_rows, 18);
}

}  // namespace
}  // namespace kv

#include "enemy/falling_heart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

#include "../support/png_read.h"
#include "../support/scenario.h"
#include "core/play_setup.h"
#include "platform/headless/screen_rgb.h"
#include "tests/support/test_names.h"

namespace kv {
namespace {

constexpr int kHeartRed = 12;
constexpr float kDay = 86400;

HeadlessOptions at_time_of_day(double seconds) {
  HeadlessOptions o;
  o.start_time_of_day = seconds;
  return o;
}

class FallingHeart : public ::testing::Test {
 protected:
  explicit FallingHeart(double time_of_day = 12 * 3600.0) : sc(at_time_of_day(time_of_day)) {}

  void SetUp() override {
    // As the start of the program leaves them.
    s().heart_sway_step = 1;
    sc.game.p.random.seed_random(clock());
    setup_play_screen(sc.game);
    s().ship_x = 300;
    s().ship_y = 460;
  }

  GameState& s() { return sc.game.s; }
  float clock() { return sc.game.p.timing.clock_seconds(); }
  // One frame's worth of time and the heart's step.
  void frame() {
    sc.game.p.timing.busy_pause(5000);
    heart_step(sc.game);
  }

  // A heart on its way down at (x, y), its alert shown and its due time passed.
  void falling_at(float x, float y) {
    s().heart_falling = 1;
    s().heart_announced = 1;
    s().heart_due_time = clock() - 1;
    s().heart_x = x;
    s().heart_y = y;
  }

  int tones_at(double hz) const {
    int n = 0;
    for (const ToneEvent& t : sc.backend.sound_log()) n += t.frequency_hz == hz ? 1 : 0;
    return n;
  }

  test::Scenario sc;
};

TEST_F(FallingHeart, AGameStartsWithTheAlertAndAHeartFallingAtOnce) {
  s().scroll_speed = 1;
  heart_step(sc.game);
  EXPECT_EQ(s().heart_announced, 1);
  EXPECT_EQ(s().heart_falling, 1);
  // The alert's fourteen letters are typed with a beep each.
  EXPECT_EQ(tones_at(600), 14);
  EXPECT_GE(s().heart_x, 20);
  EXPECT_LE(s().heart_x, 619);
  EXPECT_EQ(s().heart_x, std::floor(s().heart_x));
  EXPECT_FLOAT_EQ(s().heart_y, 16 + 2 + 1 / 1.5f);
  EXPECT_EQ(s().heart_sway, 1);
  // The heart's top row is lit in its second and third columns, dark in its first.
  const int left = static_cast<int>(s().heart_x) + 1, top = 19;
  EXPECT_EQ(sc.game.p.screen.pixel(left, top), 0);
  EXPECT_EQ(sc.game.p.screen.pixel(left + 1, top), kHeartRed);
  EXPECT_EQ(sc.game.p.screen.pixel(left + 3, top + 7), kHeartRed);
}

TEST_F(FallingHeart, NothingFallsBeforeItsTimeAndTheAlertComesFiveSecondsAhead) {
  s().scroll_speed = 1;
  s().heart_due_time = clock() + 30;
  heart_step(sc.game);
  EXPECT_EQ(s().heart_announced, 0);
  EXPECT_EQ(s().heart_falling, 0);
  EXPECT_EQ(tones_at(600), 0);

  s().heart_due_time = clock() + 4.5f;
  heart_step(sc.game);
  EXPECT_EQ(s().heart_announced, 1);
  EXPECT_EQ(s().heart_falling, 0);
  // The alert is shown once only.
  heart_step(sc.game);
  EXPECT_EQ(tones_at(600), 14);
}

TEST_F(FallingHeart, TheHeartFallsWithTheForwardSpeedAndOnePixelGoingBackward) {
  struct Case {
    float speed, fall;
  };
  for (const Case c :
       {Case{1, 2 + 1 / 1.5f}, Case{10, 2 + 10 / 1.5f}, Case{3, 4}, Case{-1, 1}, Case{-10, 1}}) {
    SCOPED_TRACE(c.speed);
    s().scroll_speed = c.speed;
    falling_at(300, 100);
    heart_step(sc.game);
    EXPECT_FLOAT_EQ(s().heart_y, 100 + c.fall);
  }
}

TEST_F(FallingHeart, TheHeartSwingsNineEitherWayEveryThirtySixFrames) {
  s().scroll_speed = -1;
  falling_at(300, 20);
  std::vector<float> sway;
  for (int i = 0; i < 40; ++i) {
    heart_step(sc.game);
    sway.push_back(s().heart_sway);
  }
  const std::vector<float> first_swing = {1,  2,  3,  4,  5,  6,  7,  8,  9,  8,  7,  6,  5,  4,
                                          3,  2,  1,  0,  -1, -2, -3, -4, -5, -6, -7, -8, -9, -8,
                                          -7, -6, -5, -4, -3, -2, -1, 0,  1,  2,  3,  4};
  EXPECT_EQ(sway, first_swing);
}

TEST_F(FallingHeart, AHeartIsCaughtOnlyStraightAboveTheShipInTheBottomBand) {
  struct Case {
    float x, y_before;
    bool caught;
  };
  s().scroll_speed = -1;  // one pixel a frame
  for (const Case c : {Case{281, 440, true}, Case{280, 440, false}, Case{314, 440, true},
                       Case{315, 440, false}, Case{300, 439, false}, Case{300, 469, true}}) {
    SCOPED_TRACE(testing::Message() << "heart at " << c.x << "," << c.y_before + 1);
    s().energy = 7;
    falling_at(c.x, c.y_before);
    heart_step(sc.game);
    EXPECT_EQ(s().energy, c.caught ? 10 : 7);
    EXPECT_EQ(s().heart_y, c.caught ? 471 : c.y_before + 1);
  }
}

TEST_F(FallingHeart, ACaughtHeartGivesThreeEnergyARisingSweepAndAClearScreen) {
  s().scroll_speed = -1;
  s().energy = 4;
  falling_at(290, 450);
  const std::size_t before = sc.backend.sound_log().size();
  heart_step(sc.game);
  EXPECT_EQ(s().energy, 7);

  const auto& log = sc.backend.sound_log();
  ASSERT_EQ(log.size() - before, 36u);
  for (std::size_t i = 0; i < 36; ++i) {
    SCOPED_TRACE(i);
    const ToneEvent& t = log[before + i];
    EXPECT_EQ(t.frequency_hz, 800 + 20 * static_cast<double>(i));
    EXPECT_NEAR(t.length_s, 0.1 * kTickSeconds, 1e-9);
    if (i > 0) {
      EXPECT_NEAR(t.start_s, log[before + i - 1].start_s + t.length_s, 1e-6);
    }
  }
  // Only the status line is left on the screen.
  const Screen& screen = sc.game.p.screen;
  for (int y = 16; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(screen.pixel(x, y), 0) << x << "," << y;
  }

  // The next step retires it and schedules the next one.
  const float now = clock();
  heart_step(sc.game);
  EXPECT_EQ(s().heart_falling, 0);
  EXPECT_EQ(s().heart_announced, 0);
  EXPECT_EQ(s().energy, 7);
  EXPECT_GE(s().heart_due_time, now + 95);
  EXPECT_LE(s().heart_due_time, now + 105);
}

TEST_F(FallingHeart, AMissedHeartIsWipedAtTheBottom) {
  s().scroll_speed = -1;
  s().ship_x = 100;
  falling_at(400, 469);
  heart_step(sc.game);
  EXPECT_EQ(s().heart_falling, 1);
  EXPECT_EQ(sc.game.p.screen.pixel(400 + static_cast<int>(s().heart_sway) + 1, 470), kHeartRed);
  heart_step(sc.game);
  EXPECT_EQ(s().heart_falling, 0);
  for (int y = 461; y < 480; ++y) {
    for (int x = 390; x <= 410; ++x) ASSERT_EQ(sc.game.p.screen.pixel(x, y), 0) << x << "," << y;
  }
}

TEST(HeartInPlay, TheFirstFrameOfAGameAlertsAndTheHeartFallsAtOnce) {
  HeadlessOptions o;
  o.keys = {{0.5, "n"}};
  o.until_s = 4;
  test::Scenario sc(o);
  EXPECT_FALSE(sc.run());
  std::vector<double> beeps;
  for (const ToneEvent& t : sc.backend.sound_log()) {
    if (t.frequency_hz == 600) beeps.push_back(t.start_s);
  }
  ASSERT_EQ(beeps.size(), 14u);
  EXPECT_GE(beeps.front(), 0.5);
  EXPECT_LT(beeps.front(), 0.6);
  const GameState& s = sc.game.s;
  EXPECT_EQ(s.heart_announced, 1);
  EXPECT_EQ(s.heart_falling, 1);
  // About two seconds of frames after the alert: well on its way down.
  EXPECT_GT(s.heart_y, 200);
  EXPECT_EQ(s.heart_due_time, 0);
}

using Colour = std::array<std::uint8_t, 3>;

TEST(HeartInPlay, TheAlertStandsOnRowTwoInTheBeamColourForASecondAndIsThenBlanked) {
  HeadlessOptions o;
  o.keys = {{0.5, "n"}};
  o.until_s = 4;
  double closing = 0;
  {
    test::Scenario sc(o);
    EXPECT_FALSE(sc.run());
    // The alert's closing tones follow its last beep; the one second's wait follows them.
    for (const ToneEvent& t : sc.backend.sound_log()) {
      if (t.frequency_hz == 130 && closing == 0) closing = t.start_s;
    }
    ASSERT_GT(closing, 0.5);
  }
  const std::string shot =
      (std::filesystem::temp_directory_path() /
       ("kestrav_heart_alert_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
        ".png"))
          .string();
  o.snapshots = {{closing + 0.5, shot}};
  test::Scenario sc(o);
  EXPECT_FALSE(sc.run());
  const auto image = test::read_png(shot);
  std::filesystem::remove(shot);
  ASSERT_TRUE(image);
  const Rgb beam = sc.game.p.screen.palette()[8];
  const Colour purple = {component_8bit(beam.r), component_8bit(beam.g), component_8bit(beam.b)};
  const Colour white = {255, 255, 255};
  // Fourteen cells of row 2 from column 1 (a star may show among the letters).
  std::set<Colour> ink;
  int lit = 0;
  for (int y = 16; y < 32; ++y) {
    for (int x = 0; x < 14 * 8; ++x) {
      const auto c = image->at(x, y);
      if (c == Colour{0, 0, 0} || c == white) continue;
      ink.insert(c);
      ++lit;
    }
  }
  EXPECT_EQ(ink, std::set<Colour>{purple});
  EXPECT_GT(lit, 100);
  // Printed again in black: only stars are left where it stood.
  for (int y = 16; y < 32; ++y) {
    for (int x = 0; x < 14 * 8; ++x) {
      const int a = sc.game.p.screen.pixel(x, y);
      ASSERT_TRUE(a == 0 || a == 15) << x << "," << y << ": " << a;
    }
  }
}

// The next heart comes 95 to 105 s after the last one ended, whatever the time of day.
class HeartSchedule : public FallingHeart, public ::testing::WithParamInterface<double> {
 protected:
  HeartSchedule() : FallingHeart(GetParam()) {}
};

TEST_P(HeartSchedule, TheNextHeartComesNinetyFiveToAHundredAndFiveSecondsLater) {
  s().scroll_speed = -1;
  s().ship_x = 600;
  falling_at(100, 470);
  const double ended = sc.game.p.timing.now();
  heart_step(sc.game);
  ASSERT_EQ(s().heart_falling, 0);
  EXPECT_GE(s().heart_due_time, 0);
  EXPECT_LE(s().heart_due_time, kDay);

  std::optional<double> announced, fell;
  while (!fell && sc.game.p.timing.now() - ended < 130) {
    const double before = sc.game.p.timing.now();
    frame();
    if (!announced && s().heart_announced == 1) announced = before;
    if (s().heart_falling == 1) fell = sc.game.p.timing.now();
  }
  ASSERT_TRUE(announced);
  ASSERT_TRUE(fell);
  // A frame and a clock tick of slack at either end.
  EXPECT_GE(*fell - ended, 95 - 0.1);
  EXPECT_LE(*fell - ended, 105 + 0.1);
  EXPECT_GE(*fell - *announced, 5 - 0.1);
}

INSTANTIATE_TEST_SUITE_P(TimesOfDay, HeartSchedule,
                         ::testing::Values(12 * 3600.0, 23 * 3600.0 + 59 * 60,  // 23:59:00
                                           86300.0,  // due at midnight or just after
                                           86399.5, 0.0),
                         test::NamedByTimeOfDay{});

// The game held up for hours (a save prompt left open, a machine put to sleep) lets
// the heart go on afterwards: a due time left behind long ago has long passed.
class HeartAfterALongHold : public FallingHeart {
 protected:
  HeartAfterALongHold() : FallingHeart(8 * 3600.0) {}  // 08:00
  void hold(double hours) { sc.game.p.timing.wait_until(sc.game.p.timing.now() + hours * 3600); }
};

TEST_F(HeartAfterALongHold, AHeartDueBeforeTheHoldComesAtOnce) {
  // 21:00 the same day, and 04:00 the next.
  for (const double hours : {13.0, 20.0}) {
    SCOPED_TRACE(hours);
    s().scroll_speed = 1;
    s().heart_falling = 0;
    s().heart_announced = 0;
    s().heart_due_time = clock() + 50;
    hold(hours);
    heart_step(sc.game);
    EXPECT_EQ(s().heart_announced, 1);
    EXPECT_EQ(s().heart_falling, 1);
  }
}

TEST_F(HeartAfterALongHold, AFallingHeartFallsOn) {
  for (const double hours : {13.0, 20.0}) {
    SCOPED_TRACE(hours);
    s().scroll_speed = -1;
    falling_at(300, 100);
    hold(hours);
    heart_step(sc.game);
    EXPECT_EQ(s().heart_y, 101);
  }
}

// The start of a game, and the cheat key, set the due time to 0: the heart comes at once.
class HeartDueAtZero : public FallingHeart, public ::testing::WithParamInterface<double> {
 protected:
  HeartDueAtZero() : FallingHeart(GetParam()) {}
};

TEST_P(HeartDueAtZero, ADueTimeOfZeroMeansAtOnceAtAnyTimeOfDay) {
  s().scroll_speed = 1;
  s().heart_due_time = 0;
  heart_step(sc.game);
  EXPECT_EQ(s().heart_announced, 1);
  EXPECT_EQ(s().heart_falling, 1);
}

INSTANTIATE_TEST_SUITE_P(TimesOfDay, HeartDueAtZero,
                         ::testing::Values(30.0, 12 * 3600.0, 12 * 3600.0 + 1, 20 * 3600.0,
                                           86395.0),
                         test::NamedByTimeOfDay{});

}  // namespace
}  // namespace kv

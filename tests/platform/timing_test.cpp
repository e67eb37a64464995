/*
 * Measures waits and random numbers on a headless backend, whose clock moves by exact amounts, so
 * durations can be compared to tiny fractions of a second. Three units are in play: timer ticks of
 * about 54.9 ms for waits in seconds, small fixed steps for busy pauses, and single cycles of the
 * timer chip. The tests often use one kind of wait to place the clock at a chosen point inside a
 * tick and then measure another. The random tests use no clock, only seeds of the size that clock
 * readings have.
 */
#include "platform/timing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "tests/support/test_names.h"

namespace kv {
namespace {

class VirtualTime : public ::testing::Test {
 protected:
  double elapsed_since(double start) const { return p.timing.now() - start; }
  // The tick counter is a byte and wraps, so the difference is taken modulo 256: from 250 to 5
  // gives 5 - 250 + 256 = 11. A wait of 256 ticks or more would be miscounted.
  int tick_changes_since(std::uint8_t start) { return (p.timing.tick_count() - start + 256) % 256; }

  HeadlessBackend backend;
  Platform p{backend};
};

struct TickWait {
  float seconds;
  int tick_edges;
};

class WaitSeconds : public VirtualTime, public ::testing::WithParamInterface<TickWait> {};

TEST_P(WaitSeconds, WaitsForItsTickEdgesFromAnyPhaseOfATick) {
  const TickWait w = GetParam();
  // Each wait ends on a tick edge, so the pause before the next one sets the phase. A thousand
  // steps take about 3.3 ms, and eleven thousand about 37 ms, still within one tick.
  for (int phase = 0; phase < 12; ++phase) {
    p.timing.busy_pause(1000.0f * static_cast<float>(phase));  // somewhere inside a tick
    const std::uint8_t before = p.timing.tick_count();
    const double start = p.timing.now();
    p.timing.wait_seconds(w.seconds);
    EXPECT_EQ(tick_changes_since(before), w.tick_edges) << "phase " << phase;
    // The first edge may come almost at once, so N edges take more than N - 1 ticks and at most N.
    EXPECT_GT(elapsed_since(start), (w.tick_edges - 1) * kTickSeconds);
    EXPECT_LE(elapsed_since(start), w.tick_edges * kTickSeconds + 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(GameWaits, WaitSeconds,
                         ::testing::Values(TickWait{0.05f, 1}, TickWait{0.5f, 10},
                                           TickWait{1.0f, 19}, TickWait{0.0f, 1}),
                         [](const ::testing::TestParamInfo<TickWait>& info) {
                           // Test names may not hold a decimal point, so the seconds become whole
                           // hundredths; rounding guards against a float such as 0.05 landing just
                           // below 5.
                           const long hundredths = std::lround(info.param.seconds * 100);
                           return "Wait" + std::to_string(hundredths) + "Hundredths";
                         });

TEST_F(VirtualTime, WaitSecondsOfAFewHundredthsMayReturnAlmostAtOnce) {
  p.timing.wait_seconds(0.05f);  // onto a tick edge
  // Whole steps are rounded down so that the pause stops a little over 0.1 ms before the next
  // edge, not past it.
  const auto steps_to_just_before_the_next = std::floor((kTickSeconds - 1e-4) / kPauseStepSeconds);
  p.timing.busy_pause(static_cast<float>(steps_to_just_before_the_next));
  const std::uint8_t before = p.timing.tick_count();
  const double start = p.timing.now();
  p.timing.wait_seconds(0.05f);
  EXPECT_LT(elapsed_since(start), 2e-4);
  EXPECT_EQ(tick_changes_since(before), 1);
}

TEST_F(VirtualTime, AFrameOfPausesLastsASixtiethOfASecond) {
  const double start = p.timing.now();
  p.timing.busy_pause(5000);
  p.timing.wait_pit_cycles(1);
  EXPECT_NEAR(elapsed_since(start), 1.0 / 60.0, 0.001 / 60.0);
  // Two cycles are taken off because wait_pit_cycles(1) waits one more than it is asked for.
  EXPECT_NEAR(elapsed_since(start) - 2 * kPitCycleSeconds, 5000 * kPauseStepSeconds, 1e-12);
}

TEST_F(VirtualTime, PauseLengthsAddUpWhateverTheirSize) {
  double start = p.timing.now();
  p.timing.busy_pause(10000);
  const double long_pause = elapsed_since(start);
  start = p.timing.now();
  for (int i = 0; i < 10000; ++i) p.timing.busy_pause(1);  // a title pause of 10000 steps
  // The looser tolerance leaves room for rounding errors that add up over 10000 separate calls.
  EXPECT_NEAR(elapsed_since(start), long_pause, 1e-9);
  start = p.timing.now();
  p.timing.busy_pause(5000);
  EXPECT_NEAR(2 * elapsed_since(start), long_pause, 1e-12);
}

TEST_F(VirtualTime, BusyPauseCountsWholeStepsFromOne) {
  const double start = p.timing.now();
  p.timing.busy_pause(0.5f);
  p.timing.busy_pause(0.0f);
  p.timing.busy_pause(-3.0f);
  EXPECT_EQ(elapsed_since(start), 0.0);
  p.timing.busy_pause(2.9f);
  EXPECT_NEAR(elapsed_since(start), 2 * kPauseStepSeconds, 1e-15);
}

TEST_F(VirtualTime, PitWaitRoundsHalvesToEvenThenWaitsOneCycleMore) {
  struct Case {
    float n;
    int cycles;
  };
  // The count is rounded, raised by one and kept from going below zero: 2.5 becomes 2 and waits 3,
  // 3.5 becomes 4 and waits 5, and -5 waits 0 rather than moving time back.
  for (const Case c :
       {Case{1, 2}, Case{0, 1}, Case{2.5f, 3}, Case{3.5f, 5}, Case{-1, 0}, Case{-5, 0}}) {
    const double start = p.timing.now();
    p.timing.wait_pit_cycles(c.n);
    EXPECT_NEAR(elapsed_since(start), c.cycles * kPitCycleSeconds, 1e-12) << c.n;
  }
}

TEST_F(VirtualTime, ClockSecondsMovesInTicksAndHundredths) {
  EXPECT_FLOAT_EQ(p.timing.clock_seconds(), 43200.0f);
  p.timing.wait_pit_cycles(10);  // about a millisecond: still the same tick
  EXPECT_FLOAT_EQ(p.timing.clock_seconds(), 43200.0f);
  p.timing.wait_seconds(0.05f);  // one tick on: 54.9 ms, shown as 5 hundredths
  EXPECT_FLOAT_EQ(p.timing.clock_seconds(), 43200.05f);
  p.timing.wait_seconds(1.0f);  // 19 ticks on: 1.0986 s
  // Twenty ticks in all come to just under 1.1 s, and the hundredths are cut, not rounded, so the
  // clock shows 1.09.
  EXPECT_FLOAT_EQ(p.timing.clock_seconds(), 43201.09f);
}

TEST(ClockSeconds, ReturnsToZeroAtMidnight) {
  HeadlessOptions o;
  o.start_time_of_day = 86399.5;
  HeadlessBackend backend(o);
  Platform p(backend);
  EXPECT_GT(p.timing.clock_seconds(), 86399.0f);
  p.timing.wait_seconds(1.0f);
  EXPECT_LT(p.timing.clock_seconds(), 1.0f);
}

TEST_F(VirtualTime, AWaitUntilAnEarlierTimeOnlyPresents) {
  p.timing.busy_pause(100);
  const double at = p.timing.now();
  p.timing.wait_until(at - 1.0);
  EXPECT_EQ(p.timing.now(), at);
  p.timing.wait_until(at + 0.25);
  EXPECT_EQ(p.timing.now(), at + 0.25);
}

TEST_F(VirtualTime, LongWaitsKeepPresentingSoTheRunCanEndInside) {
  HeadlessOptions o;
  o.until_s = 0.5;
  HeadlessBackend short_run(o);
  Platform q(short_run);
  // The run's end at 0.5 s arrives as an exception thrown out of the wait. A wait that moved the
  // clock in one jump would pass 0.51 first.
  EXPECT_THROW(q.timing.wait_seconds(2.0f), ProgramEnd);
  EXPECT_LT(short_run.clock().now(), 0.51);
}

TEST(RandomNumbers, SameSeedSameNumbers) {
  Random a;
  Random b;
  a.seed_random(43200.05f);
  b.seed_random(43200.05f);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.random_unit(), b.random_unit());
  Random c;
  c.seed_random(43200.11f);  // the next tick's seed starts another sequence
  // Seeding again puts this generator back at its first number, so both sequences are compared
  // from their start.
  a.seed_random(43200.05f);
  int same = 0;
  for (int i = 0; i < 1000; ++i) same += a.random_unit() == c.random_unit();
  EXPECT_LT(same, 5);
}

TEST(RandomNumbers, UniformOnTheUnitIntervalWith24Bits) {
  Random r;
  r.seed_random(12345.67f);
  constexpr int kDraws = 200000;
  std::array<int, 10> bins{};
  std::set<float> distinct;
  bool low_bit_seen = false;
  for (int i = 0; i < kDraws; ++i) {
    const float u = r.random_unit();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    ++bins[static_cast<std::size_t>(u * 10)];
    distinct.insert(u);
    // 16777216 is 2 to the 24th, so the product is exact and its lowest bit is the 24th bit of the
    // fraction. Numbers with fewer bits would leave it 0 in each draw.
    const auto scaled = static_cast<long>(u * 16777216.0f);
    low_bit_seen |= (scaled & 1) != 0;
  }
  for (const int n : bins) EXPECT_NEAR(n, kDraws / 10, kDraws / 100);
  // Some repeats are normal: 200000 draws from 2 to the 24th values give about 1200, below the
  // 2000 allowed here.
  EXPECT_GT(distinct.size(), static_cast<std::size_t>(kDraws * 99 / 100));
  EXPECT_TRUE(low_bit_seen);
}

}  // namespace
}  // namespace kv

// The player's pause stops the game's clock: the paused time never reaches the game.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/clock/clock.h"

namespace kv {
namespace {

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

TEST(RealClockPause, TheStoppedTimeNeverCounts) {
  RealClock clock;
  const auto began = std::chrono::steady_clock::now();
  const double before = clock.now();
  clock.stop();
  const double at_stop = clock.now();
  const auto stopped = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(clock.now(), at_stop);  // it stands still while stopped
  const double stood = seconds_since(stopped);
  clock.go_on();
  const double after = clock.now();
  // What the clock counted since it began is at most the real time less the time it
  // stood (which is at least what was measured inside it).
  EXPECT_GE(after, at_stop);
  EXPECT_LE(after - before, seconds_since(began) - stood);
  // Sleeping to a deadline on the clock's time works on from there.
  clock.sleep_until(after + 0.002);
  EXPECT_GE(clock.now(), after + 0.002);
}

}  // namespace
}  // namespace kv

/*
 * Runs a loop of pauses, timer waits and key polls against a backend on virtual time, and checks
 * that slow showing of the picture does not stretch the total. SlowPresenting is both the Backend
 * and its silent ToneSink; its present() moves the shared VirtualClock forward, and the Platform
 * built on it has to absorb that time. Both tests compare 600 frames with the nominal length,
 * allowing one frame of error in all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend.h"
#include "platform/clock/clock.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/tone.h"

namespace kv {
namespace {

// A machine whose showing of the picture takes time: a fixed cost, or a wait for the
// display's next refresh (vertical sync at 60 Hz).
class SlowPresenting final : public Backend, private ToneSink {
 public:
  SlowPresenting(double cost_s, bool to_refresh) : cost_s_(cost_s), to_refresh_(to_refresh) {}

  Clock& clock() override { return clock_; }
  ToneSink& tones() override { return *this; }
  double start_time_of_day() const override { return 0.0; }
  // (Neither recorded nor replayed here.)
  void set_start_time_of_day(double) override {}
  void set_key_tap(KeyTap*) override {}
  void pump(KeyBuffer&) override {}
  void present(const Screen&) override {
    const double now = clock_.now();
    if (now < next_refresh_) return;  // shown at most once per refresh
    const double refresh = 1.0 / 60.0;
    // In refresh mode the clock moves to the next multiple of 1/60 s: at 0.020 s, floor(1.2) + 1 =
    // 2 gives 0.0333 s, and cost_s_ plays no part.
    clock_.sleep_until(to_refresh_ ? (std::floor(now / refresh) + 1) * refresh : now + cost_s_);
    next_refresh_ = (std::floor(clock_.now() / refresh) + 1) * refresh;
  }

 private:
  void play(const ToneEvent&) override {}

  VirtualClock clock_;
  double cost_s_;
  bool to_refresh_;
  double next_refresh_ = 0.0;
};

constexpr double kFrameSeconds = 5000 * kPauseStepSeconds + 2 * kPitCycleSeconds;

double seconds_for_frames(Backend& backend, int frames) {
  Platform p(backend);
  const double start = p.timing.now();
  for (int i = 0; i < frames; ++i) {
    p.timing.busy_pause(5000);
    p.timing.wait_pit_cycles(1);
    p.keyboard.poll_key();
  }
  return p.timing.now() - start;
}

TEST(Pacing, WhatPresentingCostsDoesNotChangeTheGamesSpeed) {
  for (const double cost : {0.0, 0.002, 0.008, 0.014}) {
    SlowPresenting backend(cost, false);
    EXPECT_NEAR(seconds_for_frames(backend, 600), 600 * kFrameSeconds, kFrameSeconds) << cost;
  }
}

TEST(Pacing, WaitingForTheDisplaysRefreshDoesNotChangeTheGamesSpeed) {
  SlowPresenting backend(0.0, true);
  EXPECT_NEAR(seconds_for_frames(backend, 600), 600 * kFrameSeconds, kFrameSeconds);
}

}  // namespace
}  // namespace kv

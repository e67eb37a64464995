// When the window shows the picture: the drawing of every frame of play goes out as
// the frame waits, never a refresh later, while bursts of drawing are shown about once
// per refresh.
#include "platform/window/show_schedule.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend.h"
#include "platform/clock/clock.h"
#include "platform/platform.h"
#include "platform/tone.h"

namespace kv {
namespace {

constexpr double kRefresh = 1.0 / 60.0;

// The virtual clock with the real clock's shortest sleep, so that short waits are
// carried over as on the real machine.
class CarryingClock final : public Clock {
 public:
  double now() const override { return now_; }
  void sleep_until(double deadline) override {
    if (deadline > now_) now_ = deadline;
  }
  double shortest_sleep() const override { return 0.5e-3; }

 private:
  double now_ = 0.0;
};

struct Shown {
  double time;
  std::uint64_t generation;
};

// The window's way of showing pictures on the virtual clock; keys typed by the test.
class ScheduledWindow final : public Backend, private ToneSink {
 public:
  Clock& clock() override { return clock_; }
  ToneSink& tones() override { return *this; }
  double start_time_of_day() const override { return 0.0; }
  // (Neither recorded nor replayed here.)
  void set_start_time_of_day(double) override {}
  void set_key_tap(KeyTap*) override {}
  void pump(KeyBuffer& keys) override {
    for (; typed_ > 0; --typed_) keys.push(kKeyRight);
  }
  void present(const Screen& s) override { point(ShowSchedule::Point::wait_start, s); }
  void present_in_passing(const Screen& s) override { point(ShowSchedule::Point::in_passing, s); }

  void type() { ++typed_; }
  std::vector<Shown> shown;

 private:
  void point(ShowSchedule::Point p, const Screen& s) {
    if (!schedule_.should_show(p, s.generation(), clock_.now())) return;
    schedule_.shown(s.generation(), clock_.now());
    shown.push_back({clock_.now(), s.generation()});
  }
  void play(const ToneEvent&) override {}

  CarryingClock clock_;
  ShowSchedule schedule_{kRefresh};
  int typed_ = 0;
};

// A flash inside the frame (the enemy firing, a hit): drawing between short pauses,
// after which the frames' pictures must again go out as each frame waits.
void flash(Platform& p, int flashes) {
  for (int i = 0; i < flashes; ++i) {
    p.screen.plot_point(300, 50, 14);
    p.timing.busy_pause(500);
    p.screen.plot_point(300, 50, 12);
    p.timing.busy_pause(2000);
  }
}

TEST(ShowSchedule, EveryFramesDrawingIsShownWhenTheFrameWaits) {
  ScheduledWindow window;
  Platform p(window);
  for (int frame = 0; frame < 600; ++frame) {
    // The frame loop: the pause, whose start shows what the frame before drew...
    const std::uint64_t drawn = p.screen.generation();
    const double finished = window.clock().now();
    const std::size_t before = window.shown.size();
    p.timing.busy_pause(5000);
    if (frame % 100 != 0) {  // (a flash may have shown a picture just before)
      ASSERT_GT(window.shown.size(), before) << "frame " << frame << " was not shown";
      EXPECT_EQ(window.shown.size(), before + 1) << "frame " << frame;  // and only once
      EXPECT_EQ(window.shown[before].generation, drawn) << "frame " << frame;
      EXPECT_DOUBLE_EQ(window.shown[before].time, finished) << "frame " << frame;
    }
    // ...the timer wait, some drawing, the key read and the ship answering it.
    p.timing.wait_pit_cycles(1);
    p.screen.plot_point(static_cast<float>(frame), 100, 15);
    if (frame % 7 == 3) window.type();
    if (!p.keyboard.poll_key().empty()) p.screen.plot_point(static_cast<float>(frame), 450, 14);
    if (frame % 100 == 99) flash(p, frame / 100 % 3 + 1);
  }
}

TEST(ShowSchedule, ABurstOfDrawingIsShownAboutOncePerRefresh) {
  for (const float steps : {1.0f, 200.0f, 1000.0f}) {  // 3 us, 0.66 ms, 3.3 ms a step
    ScheduledWindow window;
    Platform p(window);
    const double start = p.timing.now();
    while (p.timing.now() - start < 1.0) {
      p.screen.plot_point(1, 1, static_cast<float>(window.shown.size() % 2));
      p.timing.busy_pause(steps);
    }
    EXPECT_LE(window.shown.size(), 1.0 / (0.9 * kRefresh) + 1) << steps;
    EXPECT_GE(window.shown.size(), 1.0 / (1.5 * kRefresh) - 1) << steps;
  }
}

TEST(ShowSchedule, APictureLeftByAPollIsShownByTheNextWait) {
  ScheduledWindow window;
  Platform p(window);
  p.timing.busy_pause(5000);
  p.screen.plot_point(5, 5, 15);
  p.keyboard.poll_key();  // too soon after the last picture: left for later
  ASSERT_EQ(window.shown.size(), 1u);
  p.timing.wait_seconds(1);
  ASSERT_EQ(window.shown.size(), 2u);
  EXPECT_EQ(window.shown[1].generation, p.screen.generation());
}

}  // namespace
}  // namespace kv

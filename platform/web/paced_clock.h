#pragma once

#include "platform/clock/clock.h"

namespace kv {

// The browser's clock. The game's time advances exactly as far as each wait asks, as
// on the virtual clock, so the same keys at the same times give the same game; a wait
// that has run ahead of real time sleeps the difference, handing the page back to the
// browser (Asyncify), so the game keeps real time without spinning. A stall of the
// page (a hidden tab, a slow moment) is left out of the game's time rather than
// rushed through afterwards, and the page is handed back now and then even when the
// game has fallen behind, so keys and pictures keep coming.
class PacedClock final : public Clock {
 public:
  PacedClock();
  double now() const override { return now_; }
  void sleep_until(double deadline) override;
  double shortest_sleep() const override { return 0.0; }

  // The time since the last wait is not the game's: after a pause of the page.
  void leave_out_lost_time();
  // The game's time runs `speed` times as fast as real time from now on (a recording
  // watched quickly).
  void set_speed(double speed);

 private:
  double real_now() const;  // seconds of real time, less what was left out

  double now_ = 0.0;
  double speed_ = 1.0;
  double origin_ms_;      // the page's time at which the game's time began (at this speed)
  double last_yield_ms_;  // when the page was last handed back
};

}  // namespace kv

#pragma once

#include <atomic>

namespace kv {

// The one source of time. The real clock sleeps; the virtual clock only advances a
// counter, so a headless run of a whole game takes a fraction of a second and every
// run with the same script is identical.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the run started.
  virtual double now() const = 0;
  // Returns at the deadline (the real clock: just after it, never spinning a core).
  virtual void sleep_until(double deadline) = 0;
  // The shortest wait worth a sleep of its own: shorter waits are carried over and
  // served together with the next one.
  virtual double shortest_sleep() const = 0;
};

class VirtualClock final : public Clock {
 public:
  double now() const override { return now_; }
  void sleep_until(double deadline) override {
    if (deadline > now_) now_ = deadline;
  }
  double shortest_sleep() const override { return 0.0; }

 private:
  double now_ = 0.0;
};

// Sleeps on the system's monotonic clock, to the deadline itself, never spinning or
// yielding in a loop: a busy machine costs it nothing more.
//
// The player's pause stops it: while stopped its time stands still, and the game's
// time goes on from there, as if no time had passed. Only the game's thread stops it
// and sleeps on it; the sound's thread only reads it.
class RealClock final : public Clock {
 public:
  RealClock();
  double now() const override;
  void sleep_until(double deadline) override;
  double shortest_sleep() const override { return 0.5e-3; }
  void stop();
  void go_on();

 private:
  std::atomic<long long> start_ns_;  // where time 0 lies on the system's clock
  std::atomic<long long> stopped_at_ns_{-1};
};

}  // namespace kv

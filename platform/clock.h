#pragma once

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
};

class VirtualClock final : public Clock {
 public:
  double now() const override { return now_; }
  void sleep_until(double deadline) override {
    if (deadline > now_) now_ = deadline;
  }

 private:
  double now_ = 0.0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  double now() const override;
  void sleep_until(double deadline) override;

 private:
  long long start_ns_;
};

}  // namespace kv

#pragma once

#include "platform/clock/clock.h"

namespace kv {

// Another clock run faster or slower: a replay watched at another speed.
class ScaledClock final : public Clock {
 public:
  explicit ScaledClock(Clock& inner) : inner_(inner) {}

  double now() const override { return origin_ + (inner_.now() - inner_origin_) * speed_; }
  void sleep_until(double deadline) override {
    inner_.sleep_until(inner_origin_ + (deadline - origin_) / speed_);
  }
  double shortest_sleep() const override { return inner_.shortest_sleep() * speed_; }

  // From now on the clock runs `speed` times as fast as the inner one (speed > 0).
  void set_speed(double speed) {
    origin_ = now();
    inner_origin_ = inner_.now();
    speed_ = speed;
  }

 private:
  Clock& inner_;
  double origin_ = 0.0;
  double inner_origin_ = 0.0;
  double speed_ = 1.0;
};

}  // namespace kv

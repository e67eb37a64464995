#include "platform/clock/clock.h"

#include "platform/clock/os_clock.h"

namespace kv {

RealClock::RealClock() : start_ns_(os::monotonic_ns()) {}

double RealClock::now() const {
  const long long stopped = stopped_at_ns_;
  return static_cast<double>((stopped >= 0 ? stopped : os::monotonic_ns()) - start_ns_) * 1e-9;
}

void RealClock::stop() {
  if (stopped_at_ns_ < 0) stopped_at_ns_ = os::monotonic_ns();
}

void RealClock::go_on() {
  const long long stopped = stopped_at_ns_;
  if (stopped < 0) return;
  start_ns_ += os::monotonic_ns() - stopped;
  stopped_at_ns_ = -1;
}

// One sleep on the system's timer to the deadline itself: the thread asked for exact
// wake-ups, so it wakes a few tens of microseconds after it at most, and the processor
// is free all the while. A wake-up a hair early (a timer counting in coarser units)
// sleeps again for the rest.
void RealClock::sleep_until(double deadline) {
  os::ask_for_exact_wakeups();
  const long long deadline_ns = start_ns_ + static_cast<long long>(deadline * 1e9);
  while (os::monotonic_ns() < deadline_ns) os::sleep_until_ns(deadline_ns);
}

}  // namespace kv

#include "platform/clock/clock.h"

#include <algorithm>

#include "platform/clock/os_clock.h"

namespace kv {

namespace {

constexpr double kMaxEarlyWakeNs = 250e3;  // never yield for longer than this
constexpr double kLatenessWeight = 1.0 / 16;

}  // namespace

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

void RealClock::sleep_until(double deadline) {
  os::ask_for_exact_wakeups();
  const long long deadline_ns = start_ns_ + static_cast<long long>(deadline * 1e9);
  const long long wake_ns =
      deadline_ns - static_cast<long long>(std::min(lateness_ns_, kMaxEarlyWakeNs));
  if (wake_ns > os::monotonic_ns()) {
    os::sleep_until_ns(wake_ns);
    const double late = static_cast<double>(os::monotonic_ns() - wake_ns);
    lateness_ns_ += (late - lateness_ns_) * kLatenessWeight;
  }
  while (os::monotonic_ns() < deadline_ns) os::yield_processor();
}

}  // namespace kv

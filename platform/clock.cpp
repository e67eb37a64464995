/*
 * Runs the real clock on the system's monotonic time and meets deadlines in two stages: a sleep
 * that ends early by the average lateness seen so far, then yielding until the deadline itself.
 */
#include "platform/clock.h"

#include <sched.h>
#include <sys/prctl.h>
#include <time.h>

#include <algorithm>

namespace kv {

namespace {

constexpr double kMaxEarlyWakeNs = 250e3;  // never yield for longer than this
constexpr double kLatenessWeight = 1.0 / 16;

long long monotonic_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// The wake time is absolute, so a sleep cut short by a signal is simply repeated without drifting.
void sleep_until_ns(long long wake_ns) {
  const timespec t{static_cast<time_t>(wake_ns / 1000000000LL),
                   static_cast<long>(wake_ns % 1000000000LL)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
  }
}

// The kernel lets a sleeping thread wake up to 50 us late by default; the game
// thread asks for exact wake-ups instead.
void ask_for_exact_wakeups() {
  thread_local bool asked = false;
  if (asked) return;
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  asked = true;
}

}  // namespace

RealClock::RealClock() : start_ns_(monotonic_ns()) {}

double RealClock::now() const {
  const long long stopped = stopped_at_ns_;
  return static_cast<double>((stopped >= 0 ? stopped : monotonic_ns()) - start_ns_) * 1e-9;
}

void RealClock::stop() {
  if (stopped_at_ns_ < 0) stopped_at_ns_ = monotonic_ns();
}

void RealClock::go_on() {
  const long long stopped = stopped_at_ns_;
  if (stopped < 0) return;
  // Moving the start by the length of the stop makes now() continue from the value it stood at.
  start_ns_ += monotonic_ns() - stopped;
  stopped_at_ns_ = -1;
}

void RealClock::sleep_until(double deadline) {
  ask_for_exact_wakeups();
  const long long deadline_ns = start_ns_ + static_cast<long long>(deadline * 1e9);
  const long long wake_ns =
      deadline_ns - static_cast<long long>(std::min(lateness_ns_, kMaxEarlyWakeNs));
  if (wake_ns > monotonic_ns()) {
    sleep_until_ns(wake_ns);
    const double late = static_cast<double>(monotonic_ns() - wake_ns);
    // A running average: from 0, one wake-up 160 us late moves it to 10 us.
    lateness_ns_ += (late - lateness_ns_) * kLatenessWeight;
  }
  while (monotonic_ns() < deadline_ns) sched_yield();
}

}  // namespace kv

#include <sys/prctl.h>
#include <time.h>

#include "platform/clock/os_clock.h"

namespace kv::os {

long long monotonic_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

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

}  // namespace kv::os

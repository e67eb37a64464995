#include <windows.h>
// (windows.h first: the others build on it)
#include <mmsystem.h>

#include "platform/clock/os_clock.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace kv::os {

namespace {

long long counter_frequency() {
  static const long long frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
  }();
  return frequency;
}

// Each sleeping thread's own timer: a high-resolution one where Windows has it (10,
// version 1803 on), else an ordinary one on the 1 ms system timer.
class ThreadTimer {
 public:
  ThreadTimer()
      : handle_(CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                       TIMER_ALL_ACCESS)) {
    if (!handle_) handle_ = CreateWaitableTimerW(nullptr, TRUE, nullptr);
  }
  ~ThreadTimer() {
    if (handle_) CloseHandle(handle_);
  }
  ThreadTimer(const ThreadTimer&) = delete;
  ThreadTimer& operator=(const ThreadTimer&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

long long monotonic_ns() {
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  const long long f = counter_frequency();
  return c.QuadPart / f * 1000000000LL + c.QuadPart % f * 1000000000LL / f;
}

void sleep_until_ns(long long wake_ns) {
  constexpr long long kTimerUnitNs = 100;
  const long long wait_ns = wake_ns - monotonic_ns();
  if (wait_ns < kTimerUnitNs) return;
  thread_local ThreadTimer timer;
  LARGE_INTEGER due;
  due.QuadPart = -(wait_ns / kTimerUnitNs);  // negative: relative to now
  if (timer.get() && SetWaitableTimer(timer.get(), &due, 0, nullptr, nullptr, FALSE))
    WaitForSingleObject(timer.get(), INFINITE);
  else
    Sleep(static_cast<DWORD>(wait_ns / 1000000));
}

// Without a high-resolution timer, sleeps end on the system timer's tick, 15.6 ms
// apart unless a program asks for 1 ms.
void ask_for_exact_wakeups() {
  thread_local bool asked = false;
  if (asked) return;
  timeBeginPeriod(1);
  asked = true;
}

}  // namespace kv::os

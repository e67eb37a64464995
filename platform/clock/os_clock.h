#pragma once

namespace kv::os {

// The system's monotonic clock and its sleeps, one small file per operating system
// (os_clock_posix.cpp on Linux and in the browser, win32/os_clock.cpp on Windows).

// Nanoseconds on a clock that never jumps.
long long monotonic_ns();
// Sleeps the calling thread until the monotonic clock reads `wake_ns` (or a little
// after: the system's timer decides).
void sleep_until_ns(long long wake_ns);
// Asks the system, once per thread, for wake-ups as exact as it can give.
void ask_for_exact_wakeups();

}  // namespace kv::os

#pragma once

#include <csignal>

namespace kv {

// SIGINT, SIGTERM and SIGHUP (the terminal closed, the connection dropped) ask the
// program to end as its own quit does, its outputs and its recording written whole.
// The handlers only note the signal; a call that was waiting is interrupted rather
// than restarted, so that nothing holds the end up.
void catch_stop_signals();

// The signal that asked the program to end, 0 while none has.
const volatile std::sig_atomic_t* stop_signal_flag();
inline bool stop_asked() {
  return *stop_signal_flag() != 0;
}

// "SIGINT", "SIGTERM" or "SIGHUP".
const char* stop_signal_name(int signal_number);

}  // namespace kv

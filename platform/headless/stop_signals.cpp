/*
 * Records a stop signal in one flag that the run polls, so the ending happens in ordinary code and
 * not inside the handler.
 */
#include "platform/headless/stop_signals.h"

#include <signal.h>

#include <initializer_list>

namespace kv {

namespace {

// This type can be written from a signal handler; a later signal replaces the number of an earlier
// one.
volatile std::sig_atomic_t stop_signal = 0;

extern "C" void note_stop_signal(int signal_number) {
  stop_signal = signal_number;
}

}  // namespace

void catch_stop_signals() {
  struct sigaction action {};
  action.sa_handler = note_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP})
    sigaction(signal_number, &action, nullptr);
}

const volatile std::sig_atomic_t* stop_signal_flag() {
  return &stop_signal;
}

const char* stop_signal_name(int signal_number) {
  switch (signal_number) {
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "SIGTERM";
  }
}

}  // namespace kv

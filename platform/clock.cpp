#include <chrono>
#include <thread>

#include "platform/clock.h"

namespace kv {

namespace {
long long monotonic_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

RealClock::RealClock() : start_ns_(monotonic_ns()) {}
double RealClock::now() const { return (monotonic_ns() - start_ns_) * 1e-9; }
void RealClock::sleep_until(double deadline) {
  const double wait = deadline - now();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace kv

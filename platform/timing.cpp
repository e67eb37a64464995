#include "platform/timing.h"

#include "platform/backend.h"
#include "platform/clock.h"

namespace kv {

float Timing::clock_seconds() { return static_cast<float>(backend_.start_time_of_day() + now()); }
std::uint8_t Timing::tick_count() { return static_cast<std::uint8_t>(now() / kTickSeconds); }
void Timing::busy_pause(float steps) { wait_until(now() + steps * kPauseStepSeconds); }
void Timing::wait_pit_cycles(float n) { wait_until(now() + (n + 1) * kPitCycleSeconds); }
void Timing::wait_seconds(float s) { wait_until(now() + s); }
double Timing::now() const { return backend_.clock().now(); }
void Timing::wait_until(double deadline) {
  backend_.present(screen_);
  backend_.pump(keys_);
  backend_.clock().sleep_until(deadline);
}
void Timing::charge_empty_poll() { wait_until(now() + 0.001); }

void Random::seed_random(float seed) { state_ = static_cast<std::uint64_t>(seed * 100.0f) + 1; }
float Random::random_unit() {
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<float>(state_ >> 40) / 16777216.0f;
}

}  // namespace kv

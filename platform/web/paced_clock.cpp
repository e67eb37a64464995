#include "platform/web/paced_clock.h"

#include <emscripten.h>

#include <cmath>

namespace kv {

namespace {

// Real time running ahead of the game's by more than this is a stall, given up.
constexpr double kStallSeconds = 25e-3;
// The game runs ahead of real time by less than this without sleeping.
constexpr double kShortestSleepSeconds = 1e-3;
// The page is handed back at least this often.
constexpr double kLongestBusyMs = 50.0;

}  // namespace

PacedClock::PacedClock() : origin_ms_(emscripten_get_now()), last_yield_ms_(origin_ms_) {}

double PacedClock::real_now() const {
  return (emscripten_get_now() - origin_ms_) * 1e-3 * speed_;
}

void PacedClock::sleep_until(double deadline) {
  if (deadline > now_) now_ = deadline;
  const double ahead = now_ - real_now();
  if (ahead < -kStallSeconds) origin_ms_ -= (ahead + kStallSeconds) * 1e3 / speed_;
  if (ahead >= kShortestSleepSeconds * speed_) {
    emscripten_sleep(static_cast<unsigned>(std::lround(ahead * 1e3 / speed_)));
  } else if (emscripten_get_now() - last_yield_ms_ > kLongestBusyMs) {
    emscripten_sleep(0);
  } else {
    return;
  }
  last_yield_ms_ = emscripten_get_now();
}

void PacedClock::leave_out_lost_time() {
  const double behind = real_now() - now_;
  if (behind > 0.0) origin_ms_ += behind * 1e3 / speed_;
}

void PacedClock::set_speed(double speed) {
  const double at = real_now();
  speed_ = speed;
  origin_ms_ = emscripten_get_now() - at * 1e3 / speed_;
}

}  // namespace kv

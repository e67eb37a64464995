#include "platform/timing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backend.h"
#include "platform/clock/clock.h"
#include "platform/keyboard.h"
#include "platform/rounding.h"

namespace kv {

namespace {

constexpr double kSecondsPerDay = 86400.0;
// Ticks per second as the tick wait reckons them (65536 / 3600).
constexpr double kTickFactor = 18.20444444;
// The longest sleep between two presentation points of one long wait; a wait up to a
// frame's length is slept in one piece (a frame's pause then costs one wake-up).
constexpr double kPresentInterval = 1.0 / 120.0;
constexpr double kWholeSleep = 20e-3;
// More tick edges than any wait can ask for (about 1700 years).
constexpr double kMostTickEdges = 1e12;
// Keeps a time of day such as 43200.05 from reading as 43200.04.
constexpr double kHundredthsNoise = 1e-6;

}  // namespace

float Timing::clock_seconds() {
  const double ticked = static_cast<double>(tick_index(now())) * kTickSeconds;
  const double time_of_day = std::fmod(backend_.start_time_of_day() + ticked, kSecondsPerDay);
  return static_cast<float>(std::floor(time_of_day * 100.0 + kHundredthsNoise) / 100.0);
}

std::uint8_t Timing::tick_count() {
  return static_cast<std::uint8_t>(tick_index(now()) & 0xFF);
}

void Timing::busy_pause(float steps) {
  // The loop counts 1 to n: no step at all below 1.
  const double n = steps >= 1.0f ? std::floor(static_cast<double>(steps)) : 0.0;
  pause_for(n * kPauseStepSeconds, n);
}

void Timing::wait_pit_cycles(float n) {
  const double cycles = static_cast<double>(round_even(n)) + 1.0;
  pause_for(std::max(0.0, cycles) * kPitCycleSeconds);
}

void Timing::wait_seconds(float s) {
  const double k = std::trunc(static_cast<double>(s) * kTickFactor);
  if (!(k >= 0.0)) return;  // a negative count waits for no edge at all
  const auto edges = static_cast<std::int64_t>(std::min(k, kMostTickEdges)) + 1;
  wait_until(tick_edge_time(tick_index(now()) + edges));
}

double Timing::now() const {
  return deadline_;
}

void Timing::wait_until(double deadline) {
  keys_.begin_wait();
  const double added = std::max(0.0, deadline - now());
  if (added > 0.0) {
    deadline_ = deadline;
    paused_since_poll_ = true;
  }
  serve_deadline(-1, added);
}

void Timing::present_and_pump() {
  backend_.present_in_passing(screen_);
  backend_.pump(keys_);
}

void Timing::end_poll(bool found_key) {
  if (!found_key && !paused_since_poll_) pause_for(kEmptyPollSeconds);
  paused_since_poll_ = false;
}

void Timing::pause_for(double seconds, double steps) {
  keys_.begin_wait();
  const double behind = backend_.clock().now() - kBehindSlackSeconds;
  const std::optional<double> moved_on = backend_.catch_up(
      keys_.position(), behind > deadline_ ? std::optional<double>(behind) : std::nullopt);
  if (moved_on) deadline_ = std::max(deadline_, *moved_on);
  deadline_ += seconds;
  if (seconds > 0.0) paused_since_poll_ = true;
  serve_deadline(steps, seconds);
}

void Timing::serve_deadline(double steps, double nominal_s) {
  // The picture is shown before the sleep, so that what showing it costs is part of
  // the wait and the drawing before the wait is seen at once; a wait too short to
  // sleep is a point in passing, like each slice of a long sleep. Events are taken in
  // before every sleep (and by every key poll), so a pause too short to sleep costs
  // no more than a look at the clock.
  Clock& clock = backend_.clock();
  if (deadline_ - clock.now() > clock.shortest_sleep())
    backend_.present(screen_);
  else
    backend_.present_in_passing(screen_);
  while (deadline_ - clock.now() > clock.shortest_sleep()) {
    backend_.pump(keys_);
    const double now = clock.now();
    clock.sleep_until(deadline_ - now <= kWholeSleep ? deadline_ : now + kPresentInterval);
    backend_.present_in_passing(screen_);
  }
  if (pacing_log_) pacing_log_->note(steps, nominal_s, deadline_, clock.now());
}

// The clock ticks from the start of the run on.
std::int64_t Timing::tick_index(double game_time) const {
  return static_cast<std::int64_t>(std::floor(game_time / kTickSeconds));
}

double Timing::tick_edge_time(std::int64_t tick) const {
  double t = static_cast<double>(tick) * kTickSeconds;
  while (tick_index(t) < tick) t = std::nextafter(t, INFINITY);
  return t;
}

void Random::seed_random(float seed) {
  // Seeded from the float's bits: the same seed gives the same numbers on every machine.
  std::uint32_t seed_bits = 0;
  std::memcpy(&seed_bits, &seed, sizeof seed_bits);
  state_ = 0;
  next();
  state_ += 0x853c49e6748fea9bULL ^ seed_bits;
  next();
}

float Random::random_unit() {
  return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

// PCG32: a 64-bit linear congruential step, its output permuted by a shift and rotation.
std::uint32_t Random::next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  const auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  const auto rot = static_cast<unsigned>(old >> 59);
  return (shifted >> rot) | (shifted << ((32 - rot) & 31));
}

}  // namespace kv

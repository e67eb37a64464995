#pragma once

#include <cstdint>

namespace kv {

class Backend;
class Screen;
class KeyBuffer;

// Clock ticks: 65536 / 1,193,182 s each, about 18.2065 a second.
inline constexpr double kTickSeconds = 65536.0 / 1193182.0;
// One timer-chip cycle: 128 input clocks.
inline constexpr double kPitCycleSeconds = 128.0 / 1193182.0;
// Real length of one busy-pause step (a build setting).
inline constexpr double kPauseStepSeconds = KESTRAV_PAUSE_STEP_NS * 1e-9;

// Pauses, waits, the time of day and the tick count. Every wait is a presentation
// point: it shows the picture and takes in the backend's events while it waits,
// and its end is an absolute deadline on the one clock.
class Timing {
 public:
  Timing(Backend& backend, Screen& screen, KeyBuffer& keys)
      : backend_(backend), screen_(screen), keys_(keys) {}

  float clock_seconds();        // seconds since midnight, moving in ticks
  std::uint8_t tick_count();    // low byte of the tick count
  void busy_pause(float steps);
  void wait_pit_cycles(float n);
  void wait_seconds(float s);

  // Seconds since the run started, on the game's clock.
  double now() const;
  // A presentation point that waits until the deadline (or just presents, if it has
  // passed).
  void wait_until(double deadline);
  // Charged by a poll that found no key (about 1 ms when nothing else paused since
  // the last poll).
  void charge_empty_poll();

 private:
  Backend& backend_;
  Screen& screen_;
  KeyBuffer& keys_;
};

// Random numbers: uniform on [0, 1) with 24 bits, seeded once from the clock.
class Random {
 public:
  void seed_random(float seed);
  float random_unit();

 private:
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace kv

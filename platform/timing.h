#pragma once

#include <cstdint>
#include <memory>

#include "platform/clock/pacing_log.h"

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
// How far the pauses may fall behind the clock and still make the time up: a picture
// shown after a pause's end (the drawing of a frame that did not sleep, or a display
// that makes a picture wait for its refresh) is paid for by the next pause being that
// much shorter. A longer stall (the window being dragged) is given up rather than
// rushed through afterwards. The game's time therefore trails the clock by this much
// at most when a pause begins.
inline constexpr double kBehindSlackSeconds = 25e-3;
// What a poll that finds no key costs when nothing else paused since the poll before.
inline constexpr double kEmptyPollSeconds = 1e-3;

// Pauses, waits, the time of day and the tick count. Every wait is a presentation
// point: it shows the picture and takes in the backend's events while it waits,
// and its end is an absolute deadline on the one clock.
//
// The pauses run on one running deadline: each pause ends its own length after the
// end of the one before (or after now, when the game has fallen behind by more than a
// little), so what presenting or drawing costs never changes the game's speed. A
// pause too short to be worth a sleep is carried into the next one. Every wait
// presents; those that sleep take in the backend's events first.
class Timing {
 public:
  Timing(Backend& backend, Screen& screen, KeyBuffer& keys)
      : backend_(backend), screen_(screen), keys_(keys) {}

  float clock_seconds();      // seconds since midnight, moving in ticks
  std::uint8_t tick_count();  // low byte of the tick count
  void busy_pause(float steps);
  void wait_pit_cycles(float n);
  void wait_seconds(float s);

  // Seconds since the run started, on the game's clock: where the pauses and waits so
  // far end (those carried over count as already served). The machine's clock only
  // keeps the game to it, so the game reads the same times on every machine; a game
  // that fell far behind is moved on at its next pause (Backend::catch_up).
  double now() const;
  // A presentation point that waits until the deadline (or just presents, if it has
  // passed).
  void wait_until(double deadline);
  // A presentation point in passing, right before a key read: the picture may be
  // shown, and the events that arrived are taken in.
  void present_and_pump();
  // Called by every key poll after it looked into the buffer. A poll that found no
  // key costs kEmptyPollSeconds when nothing else paused since the poll before.
  void end_poll(bool found_key);

 private:
  void pause_for(double seconds, double steps = -1);
  void serve_deadline(double steps, double nominal_s);
  std::int64_t tick_index(double game_time) const;
  double tick_edge_time(std::int64_t tick) const;

  Backend& backend_;
  Screen& screen_;
  KeyBuffer& keys_;
  double deadline_ = 0.0;  // where the pauses so far end, on the game's clock
  bool paused_since_poll_ = false;
  std::unique_ptr<PacingLog> pacing_log_ = PacingLog::from_environment();
};

// Random numbers: uniform on [0, 1) with 24 bits, seeded once from the clock. The
// generator is pure integer arithmetic, so a seed gives the same sequence everywhere.
class Random {
 public:
  void seed_random(float seed);
  float random_unit();

 private:
  std::uint32_t next();

  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace kv

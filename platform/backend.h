#pragma once

#include <filesystem>
#include <optional>

#include "platform/files/save_location.h"
#include "platform/replay/run_position.h"

namespace kv {

class Clock;
class KeyBuffer;
class KeyTap;
class Screen;
class ToneSink;

// The machine under the game: the real SDL window and audio device, the Windows window,
// the page, or the headless test machine. The game never talks to it directly; the
// platform services do.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual Clock& clock() = 0;
  virtual ToneSink& tones() = 0;
  // Time of day when the run started, in seconds since midnight.
  virtual double start_time_of_day() const = 0;
  // The run starts at this time of day instead (a replay's, or the machine's to the
  // hundredth a recording keeps).
  virtual void set_start_time_of_day(double seconds) = 0;
  // The keys go through `tap` on their way to the game (a recording or a replay;
  // nullptr: straight to the game); it must outlive the run.
  virtual void set_key_tap(KeyTap* tap) = 0;
  // Moves waiting input into the key buffer. Throws ProgramEnd when the player
  // closed the window (or the headless run reached its end time).
  virtual void pump(KeyBuffer& keys) = 0;
  // A presentation point where the game is about to wait: the drawing so far is
  // finished and is shown now.
  virtual void present(const Screen& screen) = 0;
  // A presentation point in passing (a key poll, a slice of a long wait): the picture
  // as it stands may be shown, or left for the next wait, which comes soon.
  virtual void present_in_passing(const Screen& screen) { present(screen); }
  // Where save files go: the game's "C:\" drive; empty for a private folder of the
  // run's own, removed when it ends.
  virtual std::filesystem::path save_dir() const { return default_save_dir(); }
  // A pause begins (the wait `at.waits` of the run) with the game's clock fallen behind
  // the machine's: `behind` is where the machine's clock would move it on to, nothing
  // when the game kept up. Returns where it is moved on to: the machine's answer, or in
  // a replay the one recorded for this wait. A recording notes it.
  virtual std::optional<double> catch_up(const RunPosition& at, std::optional<double> behind) {
    (void)at;
    return behind;
  }
};

}  // namespace kv

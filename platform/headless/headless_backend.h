#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock/clock.h"
#include "platform/headless/key_source.h"
#include "platform/replay/key_script.h"
#include "platform/replay/script_player.h"
#include "platform/tone.h"

namespace kv {

class KeyTap;

// A picture to write: the screen at the first presentation point at or after `time_s`.
struct Snapshot {
  double time_s = 0.0;
  std::string png_path;
};

struct HeadlessOptions {
  double start_time_of_day = 12 * 3600.0;  // seconds since midnight; seeds the random numbers
  std::vector<ScriptedKey> keys;
  std::vector<Snapshot> snapshots;
  std::optional<double>
      until_s;  // the run ends (ProgramEnd) at the first presentation point at or after it
  bool real_time = false;  // pace on the real clock instead of the virtual one
  std::string save_dir;    // the game's "C:\" drive; empty: a private folder of the run's own
  // A replay: where the recorded game's clock was moved on, and where its run ended.
  std::vector<ClockSkip> clock_skips;
  std::optional<RunEnd> recorded_end;
  // Set (to the signal's number) by a signal handler: the run ends as at `until_s`.
  const volatile std::sig_atomic_t* stop_signal = nullptr;
  // The run ends once the script has no keys left and this much game time has passed
  // since its last key.
  std::optional<double> idle_end_s;
  // Called at every presentation point with the screen as the player would see it:
  // lets a test in this process watch a sequence as it happens (and type in answer).
  std::function<void(const Screen&)> watch;
  // Every tone is kept for sound_log(); a long run that writes no sound log keeps none.
  bool keep_sound_log = true;
};

// How a headless run came to its end.
enum class HeadlessEnding {
  by_game,        // quit, death screen or victory
  until,          // the end time of the run
  idle,           // the script had no keys left and the game waited `idle_end_s`
  signal,         // SIGINT, SIGTERM or SIGHUP
  recording_end,  // the replay reached the point where its recording's window closed
};

// The test machine: a virtual clock (or the real one), scripted keys, PNG snapshots,
// and a log of every tone instead of a sound device.
//
// Provides what every backend does (backend.h); its keys come from the script and a key
// source (the test pilot), through the key tap when the run is recorded or replayed. It
// leaves out any window, device or player's folder: saves go to the folder named for the
// run or to one of its own. kestrav-headless (tools/) and the tests drive it.
class HeadlessBackend final : public Backend, private ToneSink {
 public:
  explicit HeadlessBackend(HeadlessOptions options = {});

  Clock& clock() override;
  ToneSink& tones() override { return *this; }
  double start_time_of_day() const override { return options_.start_time_of_day; }
  void set_start_time_of_day(double seconds) override { options_.start_time_of_day = seconds; }
  // The script's keys and the key source's go through `tap` too; a replay's tap types
  // its recording's keys and ends the run where the recording ended.
  void set_key_tap(KeyTap* tap) override { tap_ = tap; }
  void pump(KeyBuffer& keys) override;
  // Writes the snapshots that are due, then ends the run if its end time has come.
  void present(const Screen& screen) override;
  std::optional<double> catch_up(const RunPosition& at, std::optional<double> behind) override;

  // Where save files go: the game's "C:\" drive.
  std::filesystem::path save_dir() const override;
  // The run is over: snapshots still pending are written with the final screen.
  void finish(const Screen& screen);

  // Every tone and note handed to the voice, in order.
  const std::vector<ToneEvent>& sound_log() const { return sound_log_; }
  // True once the run was ended by the machine rather than by the game.
  bool reached_until() const { return ending_ != HeadlessEnding::by_game; }
  HeadlessEnding ending() const { return ending_; }
  // Snapshots that could not be written, one message each.
  const std::vector<std::string>& snapshot_errors() const { return snapshot_errors_; }
  // Adds a key to the script while a test runs.
  void type_at(double time_s, std::string key);
  // Lets `source` type too, from now on (nullptr: the script alone); it must outlive
  // the run.
  void set_key_source(KeySource* source) { key_source_ = source; }

 private:
  void play(const ToneEvent& tone) override {
    if (options_.keep_sound_log) sound_log_.push_back(tone);
  }
  void write_snapshots_due(const Screen& screen, double now);
  void take_tap_keys(KeyBuffer& keys, double now);
  bool hand_in(KeyBuffer& keys, const std::string& key, double now);
  [[noreturn]] void end_run(HeadlessEnding why);

  HeadlessOptions options_;
  ScriptPlayer script_;
  VirtualClock virtual_clock_;
  RealClock real_clock_;
  KeySource* key_source_ = nullptr;
  KeyTap* tap_ = nullptr;
  std::size_t next_snapshot_ = 0;
  double last_key_s_ = 0.0;
  std::vector<ToneEvent> sound_log_;
  std::vector<std::string> snapshot_errors_;
  HeadlessEnding ending_ = HeadlessEnding::by_game;
};

}  // namespace kv

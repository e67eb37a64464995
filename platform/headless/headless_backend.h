#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/headless/key_source.h"
#include "platform/tone.h"

namespace kv {

// A key the script types: at `time_s` of the run, the key value as poll_key returns it.
struct ScriptedKey {
  double time_s = 0.0;
  std::string key;
};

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
  std::string save_dir;    // the game's "C:\" drive; empty: the game's own save folder
  // Called at every presentation point with the screen as the player would see it:
  // lets a test in this process watch a sequence as it happens (and type in answer).
  std::function<void(const Screen&)> watch;
};

// The test machine: a virtual clock (or the real one), scripted keys, PNG snapshots,
// and a log of every tone instead of a sound device.
class HeadlessBackend final : public Backend, private ToneSink {
 public:
  explicit HeadlessBackend(HeadlessOptions options = {});

  Clock& clock() override;
  ToneSink& tones() override { return *this; }
  double start_time_of_day() const override { return options_.start_time_of_day; }
  void pump(KeyBuffer& keys) override;
  // Writes the snapshots that are due, then ends the run if its end time has come.
  void present(const Screen& screen) override;

  // Where save files go: the game's "C:\" drive.
  std::filesystem::path save_dir() const override;
  // The run is over: snapshots still pending are written with the final screen.
  void finish(const Screen& screen);

  // Every tone and note handed to the voice, in order.
  const std::vector<ToneEvent>& sound_log() const { return sound_log_; }
  // True once the run was ended by `until_s` rather than by the game.
  bool reached_until() const { return reached_until_; }
  // Snapshots that could not be written, one message each.
  const std::vector<std::string>& snapshot_errors() const { return snapshot_errors_; }
  // Adds a key to the script while a test runs.
  void type_at(double time_s, std::string key);
  // Lets `source` type too, from now on (nullptr: the script alone); it must outlive
  // the run.
  void set_key_source(KeySource* source) { key_source_ = source; }

 private:
  void play(const ToneEvent& tone) override { sound_log_.push_back(tone); }
  void write_snapshots_due(const Screen& screen, double now);

  HeadlessOptions options_;
  VirtualClock virtual_clock_;
  RealClock real_clock_;
  KeySource* key_source_ = nullptr;
  std::size_t next_key_ = 0;
  std::size_t next_snapshot_ = 0;
  std::vector<ToneEvent> sound_log_;
  std::vector<std::string> snapshot_errors_;
  bool reached_until_ = false;
};

}  // namespace kv

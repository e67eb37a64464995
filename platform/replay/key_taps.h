#pragma once

#include <optional>
#include <string>

#include "platform/replay/key_recorder.h"
#include "platform/replay/key_tap.h"
#include "platform/replay/script_player.h"

namespace kv {

// A game recorded as it is played on a real machine: every key the keyboard hands the
// game and every catch-up of its clock go into the recorder.
class RecordingTap final : public KeyTap {
 public:
  explicit RecordingTap(KeyRecorder& recorder) : recorder_(recorder) {}

  void pump_begins(KeyBuffer&, double) override { in_pump_ = true; }
  void keyboard_key(KeyBuffer& keys, const std::string& key, double now) override;
  void pump_ends() override { in_pump_ = false; }
  std::optional<double> catch_up(const RunPosition& at, std::optional<double> behind) override;

  // True when the run ended while the machine took in its events (its window was
  // closed), not by the game itself.
  bool ended_by_machine() const { return in_pump_; }

 private:
  KeyRecorder& recorder_;
  bool in_pump_ = false;
};

// A recording replayed: the keyboard's keys are only watched (Escape stops the replay),
// the recording's keys go in before the key reads they came at, its clock skips come
// back, and the run ends where the recording's did. With a recorder, the replay is
// recorded again as it goes.
class ReplayTap final : public KeyTap {
 public:
  explicit ReplayTap(KeyScript recording, KeyRecorder* recorder = nullptr)
      : player_(std::move(recording)), recorder_(recorder) {}

  void pump_begins(KeyBuffer& keys, double now) override;
  void keyboard_key(KeyBuffer& keys, const std::string& key, double now) override;
  void key_while_paused(const std::string& key) override;
  void pump_ends() override { in_pump_ = false; }
  bool keys_left() const override { return player_.keys_left(); }
  std::optional<double> catch_up(const RunPosition& at, std::optional<double> behind) override;

  // True when the run ended at the point where its recording ended.
  bool reached_end() const { return reached_end_; }
  // True when the run ended while the machine took in its events: at the recording's
  // end, or stopped before it.
  bool ended_by_machine() const { return in_pump_; }

 private:
  ScriptPlayer player_;
  KeyRecorder* recorder_;
  bool in_pump_ = false;
  bool reached_end_ = false;
};

}  // namespace kv

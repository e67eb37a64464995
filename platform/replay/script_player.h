#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/replay/key_script.h"
#include "platform/replay/run_position.h"

namespace kv {

class KeyBuffer;

// A key script or a recording played into the game. Keys by time go in at the first
// presentation point at or after their time, as a patient typist types: those due
// while the type-ahead buffer is full wait until the game has read some, so a long
// "text" reaches a line input whole. Keys by read go in just before their key read
// looks into the buffer, exactly as they did when the game was recorded; the clock
// skips and the recording's end come back at the same places of the run.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(KeyScript script = {});

  // Puts the keys due at this point of the run into the buffer; gives back those that
  // went in.
  std::vector<std::string> type_keys(KeyBuffer& keys, double now);
  // The same, each key handed to `put`, which puts it into the buffer (true) or not.
  std::vector<std::string> type_keys(KeyBuffer& keys, double now,
                                     const std::function<bool(const std::string&)>& put);
  // Where the recording moved the game's clock on at this wait, if it did.
  std::optional<double> clock_skip(const RunPosition& at);
  // True when the run stands where the recording's window was closed.
  bool at_end(const RunPosition& at) const;
  // True while keys are still to be typed.
  bool keys_left() const;
  // Adds a key by time while the game runs.
  void type_at(double time_s, std::string key);

  const std::optional<RunEnd>& end() const { return end_; }

 private:
  std::vector<ScriptedKey> by_time_;
  std::vector<ScriptedKey> by_read_;
  std::vector<ClockSkip> skips_;
  std::optional<RunEnd> end_;
  std::size_t next_by_time_ = 0;
  std::size_t next_in_text_ = 0;  // the next key of the text at next_by_time_
  std::size_t next_by_read_ = 0;
  std::size_t next_skip_ = 0;
};

}  // namespace kv

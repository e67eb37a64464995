/*
 * Stands between the machine's events and the game's key buffer, either writing down what passes
 * or supplying it from a recording. ProgramEnd thrown during a pump skips pump_ends, so in_pump_
 * stays true and ended_by_machine() can tell.
 */
#include "platform/replay/key_taps.h"

#include "platform/keyboard.h"
#include "platform/program_end.h"

namespace kv {

void RecordingTap::keyboard_key(KeyBuffer& keys, const std::string& key, double now) {
  // A key the buffer refuses never reaches the game, so it is not recorded.
  if (keys.push(key)) recorder_.key(keys.position(), now, key);
}

std::optional<double> RecordingTap::catch_up(const RunPosition& at, std::optional<double> behind) {
  if (behind) recorder_.clock_skip(at, *behind);
  return behind;
}

void ReplayTap::pump_begins(KeyBuffer& keys, double now) {
  in_pump_ = true;
  if (player_.at_end(keys.position())) {
    reached_end_ = true;
    throw ProgramEnd{};
  }
  player_.type_keys(keys, now, [&](const std::string& key) {
    if (!keys.push(key)) return false;
    if (recorder_) recorder_->key(keys.position(), now, key);
    return true;
  });
}

void ReplayTap::keyboard_key(KeyBuffer&, const std::string& key, double) {
  key_while_paused(key);
}

void ReplayTap::key_while_paused(const std::string& key) {
  if (key == "\x1b") throw ProgramEnd{};
}

std::optional<double> ReplayTap::catch_up(const RunPosition& at, std::optional<double>) {
  // The live machine's own lag is ignored; only the recording moves the clock.
  const std::optional<double> to = player_.clock_skip(at);
  if (to && recorder_) recorder_->clock_skip(at, *to);
  return to;
}

}  // namespace kv

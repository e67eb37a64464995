#pragma once

#include <optional>
#include <string>

#include "platform/replay/run_position.h"

namespace kv {

class KeyBuffer;

// What the keys of a real machine pass through on their way to the game while it is
// recorded or replayed. The machine calls it when it takes in its events, with every
// key it would hand to the game's type-ahead buffer, and when the game's clock is to
// be moved on after the machine fell behind.
class KeyTap {
 public:
  virtual ~KeyTap() = default;

  // The machine begins taking in its events; may end the run (ProgramEnd).
  virtual void pump_begins(KeyBuffer& keys, double now) = 0;
  // A key from the keyboard: the tap puts it into the buffer, or not.
  virtual void keyboard_key(KeyBuffer& keys, const std::string& key, double now) = 0;
  // A key the player typed while the machine held the game paused (the game never
  // gets it); may end the run (ProgramEnd).
  virtual void key_while_paused(const std::string& key) { (void)key; }
  // The machine has taken in its events without ending the run.
  virtual void pump_ends() = 0;
  // True while the tap still has keys of its own to type (a replay's).
  virtual bool keys_left() const { return false; }
  // As Backend::catch_up.
  virtual std::optional<double> catch_up(const RunPosition& at, std::optional<double> behind) = 0;
};

}  // namespace kv

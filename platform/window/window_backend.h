#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/window/key_table.h"

namespace kv {

// A real machine with a window the player watches (the Linux window or the Windows
// one): what kestrav sets on it before the game starts.
class WindowBackend : public Backend {
 public:
  // The game's clock runs `speed` times as fast as real time (the sound is off at any
  // speed but 1).
  virtual void set_speed(double speed) = 0;
  // Shows a warning over the picture for a while (after those before it).
  virtual void show_warning(const std::string& text) { (void)text; }
  // The game shown is a replay at `speed`: the window marks it so.
  virtual void mark_replay(double speed) { (void)speed; }
  // The player's key table for the keyboard and the controllers: the remembered key
  // lines, with `run_rules` (the command line's, for this run) over them.
  virtual void set_run_keys(std::vector<KeyRule> run_rules) { (void)run_rules; }
  // The digit key (1 to 7) of the weapon the game has, for controls that step from it.
  virtual void watch_weapon(std::function<int()> digit) { (void)digit; }
  // Why the window's scale was lowered to fit the desktop, in one line; empty when it
  // was not.
  virtual std::string scale_lowered() const { return {}; }
  // Once the game has ended: why the machine ended it by failing (the display lost), in
  // one line; empty when it did not.
  virtual std::string machine_failure() const { return {}; }
};

}  // namespace kv

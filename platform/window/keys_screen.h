#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/window/key_press.h"
#include "platform/window/key_table.h"

namespace kv {

// The window's keys screen, over the paused game: the game's actions, each with the
// keys that give it under the player's table. Up and Down choose an action, Enter asks
// for the key wanted for it and the next key pressed is it (Escape: none after all);
// Delete takes the chosen action's keys back to its own, D every key back to the
// defaults; Escape ends the screen. An action left with no key is marked, and so is a
// key taken from another action. The player's table is kept as "key" lines (the
// controller's "pad" lines are left as they are).
class KeysScreen {
 public:
  // Whether the press opens the screen (over a paused game): K, not held.
  static bool opens(const KeyTranslation& pressed);

  explicit KeysScreen(std::vector<KeyRule> rules);

  // A key pressed while the screen shows, as the window's translation gave it (before
  // the table). False once the screen has ended.
  bool press(const KeyTranslation& pressed);
  // The screen's lines.
  std::string text() const;
  // The table as the screen leaves it.
  const std::vector<KeyRule>& rules() const { return rules_; }

 private:
  // The names of the player's keys that give action `i`.
  std::vector<std::string> keys_of(std::size_t i) const;
  void choose(const std::string& from);

  std::vector<KeyRule> rules_;
  std::size_t chosen_ = 0;
  bool asking_ = false;  // the next key pressed is the chosen action's
  std::string said_;     // what the last change did (a clash), for the screen's end line
};

}  // namespace kv

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/window/key_press.h"
#include "platform/window/pad_button.h"

namespace kv {

// One rule of the player's key table, as the player wrote it: the player's key and what
// it gives instead.
//   - `from`: a key by the name key scripts give it ("left", "space", "a", "f2",
//     "kp8", ...) or one of the window's own keys ("f9" to "f12", "pause",
//     "alt-enter"); for a controller (`pad`), a button: "a", "b", "x", "y", "up",
//     "down", "left", "right", "lb", "rb", "start", "back";
//   - `to`: a key of the game's by its script name, one of the window's own actions
//     ("fullscreen", "pause", "mute", "screenshot"), or "none".
struct KeyRule {
  bool pad = false;
  std::string from;
  std::string to;
  bool operator==(const KeyRule&) const = default;
};

// "HOST=GAME", blanks allowed around the "=" ("=" is a key's name too): the rule, or
// nothing when the text has not that form.
std::optional<KeyRule> rule_of(std::string_view text, bool pad);

// Why the rule cannot be taken, naming the word that is wrong; empty when it can.
std::string rule_fault(const KeyRule& rule);

// A settings line "key HOST = GAME" or "pad BUTTON = GAME": nothing when the line is
// no key line at all; else its rule, or why it cannot be taken.
struct KeyLine {
  std::optional<KeyRule> rule;
  std::string fault;
};
std::optional<KeyLine> read_key_line(std::string_view line);

// The settings line that gives the rule.
std::string key_line(const KeyRule& rule);

// The warning for key line `number` that cannot be taken, for `fault`.
std::string key_line_warning(int number, std::string_view line, const std::string& fault);

// The lines that give `rules`, then the lines `left_out` as they were written.
std::string key_lines_text(const std::vector<KeyRule>& rules,
                           const std::vector<std::string>& left_out);

// Every line of `text` (as the settings file or the page's storage holds them) that is
// a key line: the rules that can be taken, and a warning for each line that cannot,
// naming it. Other lines are left to their reader.
struct KeyLines {
  std::vector<KeyRule> rules;
  std::vector<std::string> warnings;
};
KeyLines read_key_lines(std::string_view text);

// The player's key table: from the player's keys, and a controller's buttons, to what
// the game receives. A key not in the table gives what it gives by itself; a key in it
// gives only what the table says, so a key moved away loses its old meaning. While the
// game reads a typed line (a name) every key types what it is. The game only ever
// receives its own keys, so a recording replays the same with any table.
class KeyTable {
 public:
  KeyTable() = default;
  // The rules in order, a later one for the same key holding; a rule with a fault is
  // left out.
  explicit KeyTable(const std::vector<KeyRule>& rules);

  // What a keyboard's press gives, while the game's key reads wait for `wait`.
  KeyTranslation apply(const KeyTranslation& pressed, KeyWait wait) const;

  // What a moved key or button gives: a key value, one of the window's actions, or
  // (both empty) nothing.
  struct Gift {
    std::string key;
    WindowKey window_key = WindowKey::none;
  };
  // What a controller's button gives instead of its own meaning; nothing: its own.
  const Gift* button(PadButton which) const;
  bool empty() const { return keys_.empty() && buttons_.empty(); }

 private:
  struct KeyEntry {
    bool own = false;  // one of the window's own keys, by name; else a key value
    std::string from;
    Gift gift;
  };
  struct ButtonEntry {
    PadButton from;
    Gift gift;
  };
  const Gift* gift_of(bool own, std::string_view from) const;

  std::vector<KeyEntry> keys_;
  std::vector<ButtonEntry> buttons_;
};

}  // namespace kv

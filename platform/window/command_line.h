#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/key_table.h"

namespace kv {

// What the player asked for on kestrav's command line. Settings left unset come from
// the remembered window settings (or their defaults).
struct CommandLine {
  enum class Action { play, help, version, scores, submit, fail };
  Action action = Action::play;
  std::string error;  // Action::fail: what was wrong, in one line

  std::optional<bool> fullscreen;
  std::optional<int> scale;             // the window as this whole multiple of 640x480
  std::optional<int> volume;            // 0..100
  std::optional<bool> whole_multiples;  // the picture only at whole multiples of its pixels
  std::optional<bool> fewer_flashes;    // the picture's colours softened
  bool mute = false;
  std::optional<int> speed;   // --speed: the game's clock in percent of real time, this run
  std::vector<KeyRule> keys;  // --key: the player's key table over the remembered one, this run
  std::vector<std::string> key_warnings;  // the --key rules left out, and why

  std::string record_path;             // --record: where the game is recorded
  std::string replay_path;             // --replay: the recording shown instead of a game
  std::optional<double> replay_speed;  // --replay-speed: how fast, 1 the game's own speed
  std::string state_path;              // --state: where the state dump goes at the end
  std::string submit_url;              // --submit: the score board the last game goes to
  std::string name;                    // --name: the player's name on the board
};

// Reads the arguments after the program's name. Options are long ("--scale 2" or
// "--scale=2"); "--" ends them; anything else is a failure with its reason, but a
// --key rule that cannot be taken, which is a warning and left out.
CommandLine parse_command_line(const std::vector<std::string_view>& args);

// The text --help prints: how to call the game and every option, one line each.
std::string command_line_help();

}  // namespace kv

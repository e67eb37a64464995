#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/run/game_result.h"
#include "core/run/player_games.h"
#include "core/run/recorded_play.h"

namespace kv {

class Game;
class Warnings;
struct CommandLine;

// A game played in the window, kept in the player's table: recorded into the table's
// folder (or, when the player records it elsewhere, copied there once it ends).
class KeptGame {
 public:
  explicit KeptGame(const CommandLine& command_line);

  // Once the window is open and the command line's files are found good: the game is
  // recorded into the table's folder too, unless it is a replay or that folder cannot
  // be written (said, and the game played all the same).
  void start(RecordedPlay& recorded, RecordedPlay::Files files, Warnings& warnings);
  // The game is over: what it came to.
  void ended(const Game& game);
  // The game ended for `reason` and its recording is written: into the table with it.
  void keep(EndReason reason, std::vector<std::string>& messages);

 private:
  const CommandLine& command_line_;
  std::string asked_;  // where the player asked the game to be recorded
  PlayerGames table_;
  std::filesystem::path recording_;  // the recording in the table's folder; empty: none
  std::optional<GameResult> result_;
};

}  // namespace kv

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/run/game_result.h"

namespace kv {

// The player's own table of games: every game that ends after play keeps its
// recording in a folder of the player's data ("games" beside the saves), listed in the
// folder's table file, best first. Victories come first, then the higher score, then
// fewer frames, then the earlier game; the table keeps kPlayerTableLength games, and the
// recordings of those it drops are removed.
inline constexpr std::size_t kPlayerTableLength = 20;

struct PlayedGame {
  GameResult result;
  std::string date;  // local time at the game's end, "2027-01-04 08:20:31"
  std::string file;  // the recording's name in the folder
};

// Whether `a` goes before `b` in the table.
bool better_game(const PlayedGame& a, const PlayedGame& b);

// The table file's text, a game a line, and back (lines that are no game are left out).
std::string player_table_text(const std::vector<PlayedGame>& games);
std::vector<PlayedGame> parse_player_table(std::string_view text);

class PlayerGames {
 public:
  explicit PlayerGames(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  // Where the recording of a game starting now goes (a name no game of the folder has);
  // the folder is made if missing. Empty when it cannot be made, `why` saying why.
  std::filesystem::path new_recording(std::string& why);
  // The games of the table, best first.
  std::vector<PlayedGame> games() const;
  // Puts a game that ended into the table, its recording already in the folder as
  // `game.file`, and copies the recording as the last game's: a game that never reached
  // play is dropped with its recording. Games beyond the table's length lose their
  // recordings. "" or what went wrong.
  std::string keep(const PlayedGame& game);
  // The recording of the last game kept, whether or not the table still lists it.
  std::filesystem::path last_recording() const { return folder_ / "last.rec"; }

 private:
  std::filesystem::path folder_;
};

// The player's table folder: "games" in the player's save folder.
std::filesystem::path player_games_folder();
// The local time now as a table's date.
std::string date_now();
// What kestrav --scores prints: a line for each game, ranked, or a line saying there
// are none yet.
std::string player_games_listing(const PlayerGames& table);

}  // namespace kv

/*
 * Stores the player's games as recordings in one folder beside a text table that ranks them. A
 * game first gets a free file name; once it is over, its recording is copied as the last game's,
 * the table is read, extended, sorted, cut to length and written back whole. The text file is the
 * only state between calls, so each reading parses and sorts it again. Lines that do not parse are
 * skipped, and so are not there when the table is next written.
 */
#include "core/run/player_games.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <tuple>

#include "platform/files/file_reader.h"
#include "platform/files/file_replacement.h"
#include "platform/files/file_system.h"
#include "platform/files/save_location.h"
#include "platform/files/utf8_path.h"
#include "platform/replay/quoted_text.h"
#include "platform/window/local_time.h"

namespace kv {

namespace {

constexpr const char* kTableName = "table.txt";
constexpr FileLimit kTableLimit{"the table of games", 64 << 10};

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  while (!line.empty()) {
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    // Without a further space, end is npos: substr takes the rest and the line is emptied, which
    // ends the loop. Runs of spaces give no empty words.
    const auto end = line.find(' ');
    out.push_back(line.substr(0, end));
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  }
  return out;
}

template <class T>
bool number(std::string_view text, T& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The number must fill the whole word: "12x" stops the parse at the x, short of the end, and is
  // refused.
  return !text.empty() && ec == std::errc{} && ptr == text.data() + text.size();
}

// A recording's name: letters, digits, '-' and '.', never a path.
bool plain_name(std::string_view name) {
  // The name is joined to the folder for reading and removing, so one such as "../x" must not
  // pass: it fails on both its first dot and its slash.
  return !name.empty() && name.front() != '.' &&
         name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-.") == std::string_view::npos;
}

bool is_outcome(std::string_view word) {
  return word == "victory" || word == "death" || word == "quit" || word == "closed";
}

}  // namespace

bool better_game(const PlayedGame& a, const PlayedGame& b) {
  const GameResult& x = a.result;
  const GameResult& y = b.result;
  // Tuples compare from the left and false sorts before true, so a victory with 500, (false,
  // -500), goes before a death with 900, (true, -900). Scores are negated to put the higher first.
  // Dates compare as text, which follows time because they run from year to second with fixed
  // widths.
  return std::make_tuple(x.outcome != "victory", -x.score, x.frames, a.date) <
         std::make_tuple(y.outcome != "victory", -y.score, y.frames, b.date);
}

std::string player_table_text(const std::vector<PlayedGame>& games) {
  std::string text =
      "# KESTRAVONDEL! the player's best games: score level outcome frames cheat date time "
      "recording\n";
  for (const PlayedGame& g : games) {
    const GameResult& r = g.result;
    // The date holds a space of its own, so these seven fields read back as eight words.
    text += std::to_string(r.score) + " " + std::to_string(r.level) + " " + r.outcome + " " +
            std::to_string(r.frames) + " " + (r.cheat ? "1" : "0") + " " + g.date + " " + g.file +
            "\n";
  }
  return text;
}

std::vector<PlayedGame> parse_player_table(std::string_view text) {
  std::vector<PlayedGame> games;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    const std::vector<std::string_view> w = words(line);
    // The count is tested first, so front() is never called on an empty line.
    if (w.size() != 8 || line.front() == '#') continue;
    PlayedGame g;
    GameResult& r = g.result;
    if (!number(w[0], r.score) || !number(w[1], r.level) || !is_outcome(w[2]) ||
        !number(w[3], r.frames) || (w[4] != "0" && w[4] != "1") || !plain_name(w[7]))
      continue;
    r.outcome = w[2];
    r.cheat = w[4] == "1";
    g.date = std::string(w[5]) + " " + std::string(w[6]);
    g.file = w[7];
    games.push_back(std::move(g));
  }
  // Games that compare equal keep their order in the file.
  std::stable_sort(games.begin(), games.end(), better_game);
  return games;
}

std::filesystem::path PlayerGames::new_recording(std::string& why) {
  std::error_code ec = os::make_private_folders(folder_);
  if (ec) {
    why = ec.message();
    return {};
  }
  const std::string stamp = "game-" + local_time_stamp(std::time(nullptr));
  // The first name has no number; if it is taken, "-2", "-3" and so on are tried. Only the name is
  // chosen here, no file is made.
  for (int n = 1;; ++n) {
    const std::string name = stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".rec";
    if (!std::filesystem::exists(folder_ / name, ec)) return folder_ / name;
  }
}

std::vector<PlayedGame> PlayerGames::games() const {
  const FileRead read = read_file(folder_ / kTableName, kTableLimit);
  // A table that cannot be read counts as one with no games.
  return read.ok() ? parse_player_table(read.bytes) : std::vector<PlayedGame>{};
}

std::string PlayerGames::keep(const PlayedGame& game) {
  std::error_code ec;
  if (game.result.frames == 0) {
    std::filesystem::remove(folder_ / game.file, ec);
    return {};
  }
  const FileRead recording = read_file(folder_ / game.file, kRecordingLimit);
  if (!recording.ok())
    return "cannot read the game's recording " + quoted_path(utf8_text(folder_ / game.file)) +
           ": " + read_failure(recording, kRecordingLimit);
  // Done before the ranking, so a game too poor for the table still has its recording here.
  if (const std::string why = write_whole_file(last_recording(), recording.bytes); !why.empty())
    return "cannot write " + quoted_path(utf8_text(last_recording())) + ": " + why;
  std::vector<PlayedGame> table = games();
  table.push_back(game);
  std::stable_sort(table.begin(), table.end(), better_game);
  std::vector<PlayedGame> dropped;
  // With 20 games listed the new one makes 21, and the one at index 20 is dropped; that may be the
  // new game itself.
  if (table.size() > kPlayerTableLength) {
    dropped.assign(table.begin() + kPlayerTableLength, table.end());
    table.resize(kPlayerTableLength);
  }
  if (const std::string why = write_whole_file(folder_ / kTableName, player_table_text(table));
      !why.empty())
    return "cannot write the table of your games " + quoted_path(utf8_text(folder_ / kTableName)) +
           ": " + why;
  // Removed only once the new table is written: if that fails, the old table stays in use and its
  // recordings must still exist. A failed removal is not reported.
  for (const PlayedGame& d : dropped) std::filesystem::remove(folder_ / d.file, ec);
  return {};
}

std::filesystem::path player_games_folder() {
  return default_save_dir() / "games";
}

std::string date_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::string player_games_listing(const PlayerGames& table) {
  const std::vector<PlayedGame> games = table.games();
  if (games.empty())
    return "No games yet: every game played in the window is listed here once it ends.\n";
  std::string text = "Rank  Score  Level  Ended by  Date              Cheats  Recording\n";
  int rank = 0;
  for (const PlayedGame& g : games) {
    const GameResult& r = g.result;
    char line[160];
    // The date is cut to 16 characters, which leaves off the seconds. The recording's path is
    // added outside the buffer, as it can be of any length.
    std::snprintf(line, sizeof line, "%4d %6lld  %5d  %-8s  %-16s  %-6s  ", ++rank, r.score,
                  r.level, r.outcome.c_str(), g.date.substr(0, 16).c_str(), r.cheat ? "yes" : "no");
    text += line + utf8_text(table.folder() / g.file) + "\n";
  }
  return text;
}

}  // namespace kv

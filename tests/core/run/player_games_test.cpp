/*
 * Checks the table of played games together with the recordings it owns, using real files in a
 * temporary folder. A recording is put in the folder before keep() is called for its game; keep()
 * returns an empty string on success, and games() then gives the ranking. The table's text form is
 * checked separately, by parsing lines and writing them back.
 */
#include "core/run/player_games.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace kv {
namespace {

// The level is the same for every game, so it can't influence the order the tests expect.
PlayedGame played(long long score, const char* outcome, std::uint64_t frames, const char* date,
                  std::string file) {
  PlayedGame g;
  g.result.score = score;
  g.result.level = 3;
  g.result.outcome = outcome;
  g.result.frames = frames;
  g.date = date;
  g.file = std::move(file);
  return g;
}

std::vector<std::string> files_of(const std::vector<PlayedGame>& games) {
  std::vector<std::string> out;
  for (const PlayedGame& g : games) out.push_back(g.file);
  return out;
}

TEST(PlayerGames, VictoriesFirstThenTheScoreThenFewerFramesThenTheEarlierGame) {
  test::TempFolder folder;
  PlayerGames table(folder.path());
  const std::vector<PlayedGame> games = {
      played(900, "death", 500, "2027-01-01 10:00:00", "high.rec"),
      played(100, "victory", 900, "2027-01-01 10:00:01", "slow-win.rec"),
      played(100, "victory", 800, "2027-01-01 10:00:02", "quick-win.rec"),
      played(900, "quit", 400, "2027-01-01 10:00:03", "high-quick.rec"),
      played(900, "quit", 400, "2027-01-01 10:00:04", "high-quick-later.rec"),
  };
  for (const PlayedGame& g : games) {
    test::put_file(folder.path() / g.file, "recording");
    ASSERT_EQ(table.keep(g), "");
  }
  // Both victories lead with 100 points against 900, the one with 800 frames before the one with
  // 900. Among the 900s, 400 frames beat 500, and the tie at 400 goes to the earlier date.
  EXPECT_EQ(files_of(table.games()),
            (std::vector<std::string>{"quick-win.rec", "slow-win.rec", "high-quick.rec",
                                      "high-quick-later.rec", "high.rec"}));
  const std::string listing = player_games_listing(table);
  EXPECT_NE(listing.find("   1    100      3  victory   2027-01-01 10:00  no      "),
            std::string::npos)
      << listing;
}

TEST(PlayerGames, KeepsItsLengthAndRemovesTheRecordingsItDrops) {
  test::TempFolder folder;
  PlayerGames table(folder.path());
  // Runs one past the table's length with rising scores, so the game with score 0 is the one
  // pushed out, along with its file.
  for (std::size_t i = 0; i <= kPlayerTableLength; ++i) {
    const std::string file = "game-" + std::to_string(i) + ".rec";
    test::put_file(folder.path() / file, "recording");
    ASSERT_EQ(
        table.keep(played(static_cast<long long>(i), "death", 10, "2027-01-01 10:00:00", file)),
        "");
  }
  EXPECT_EQ(table.games().size(), kPlayerTableLength);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "game-0.rec"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "game-1.rec"));
  // A game that never reached play is not kept, nor its recording.
  test::put_file(folder.path() / "unplayed.rec", "recording");
  // Zero frames means play was never reached; leaving such a game out is still a success, hence
  // the empty string.
  ASSERT_EQ(table.keep(played(0, "quit", 0, "2027-01-01 10:00:00", "unplayed.rec")), "");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "unplayed.rec"));
  EXPECT_EQ(table.games().size(), kPlayerTableLength);
}

TEST(PlayerGames, LinesOfTheTableThatAreNoGameAreLeftOut) {
  // Only the first game line survives. The others have a file outside the folder, an unknown
  // outcome, a score that is no number, and a missing time and file.
  const auto games = parse_player_table(
      "# a comment\n"
      "12 2 death 300 0 2027-01-01 10:00:00 game-1.rec\n"
      "12 2 death 300 0 2027-01-01 10:00:00 ../outside.rec\n"
      "12 2 won 300 0 2027-01-01 10:00:00 game-2.rec\n"
      "x 2 death 300 0 2027-01-01 10:00:00 game-3.rec\n"
      "12 2 death 300 0 2027-01-01\n");
  EXPECT_EQ(files_of(games), std::vector<std::string>{"game-1.rec"});
  // The date holds a space, so writing and parsing again must keep both of its parts.
  EXPECT_EQ(parse_player_table(player_table_text(games))[0].date, "2027-01-01 10:00:00");
}

}  // namespace
}  // namespace kv

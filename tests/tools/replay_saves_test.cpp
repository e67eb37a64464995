// The save files around recordings and replays: a replay or a scripted run never
// writes the player's save folder, and a recording carries every save its game loaded,
// so that it replays the same on a machine without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/headless_run.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

// Every file below a folder with its bytes, by its path relative to the folder.
std::map<std::string, std::string> files_below(const HeadlessRun& r, const std::string& folder) {
  std::map<std::string, std::string> out;
  if (!fs::exists(r.path(folder))) return out;
  for (const auto& e : fs::recursive_directory_iterator(r.path(folder)))
    out[fs::relative(e.path(), r.path(folder)).string()] =
        e.is_regular_file() ? r.read(folder + "/" + fs::relative(e.path(), r.path(folder)).string())
                            : "(folder)";
  return out;
}

constexpr const char* kPlayersSave = "data/kestravondel/Ann.sav";
constexpr const char* kSaveAsAnn = "0.1 n\n1.7 right\n1.9 space\n2.2 s\n2.3 \"Ann\"\n2.4 enter\n";
constexpr const char* kLoadAnn = "0.1 n\n1.7 l\n1.8 \"Ann\"\n1.9 enter\n";

// The player's own save under the name the recorded game saves under.
void put_players_save(HeadlessRun& r) {
  fs::create_directories(r.path("data/kestravondel"));
  r.write(kPlayersSave, "3,2,1,0,0,1,1,0,9,\"Ann\",0,0,0,0,100,100,300,460,0\r\n");
}

// Plays the keys without a save folder named, recording the run into rec.txt.
int record_keys(HeadlessRun& r, const std::string& keys) {
  r.write("keys.txt", keys);
  return r.run({"--keys", "keys.txt", "--record", "rec.txt", "--until", "10"});
}

TEST(ReplaySaves, NeitherARecordedRunNorItsReplayWritesThePlayersFolder) {
  HeadlessRun r;
  put_players_save(r);
  const auto before = files_below(r, "data");
  ASSERT_EQ(record_keys(r, std::string(kSaveAsAnn) + "3 left\n3.5 q\n"), 0) << r.err();
  EXPECT_EQ(files_below(r, "data"), before) << "the recorded run";
  ASSERT_EQ(r.run({"--replay", "rec.txt"}), 0) << r.err();
  EXPECT_EQ(r.err(), "");
  EXPECT_EQ(files_below(r, "data"), before) << "the replay";
  EXPECT_TRUE(files_below(r, "tmp").empty()) << "the runs' own folders are gone";
}

// A game that loaded a save made before its recording: the recording holds the file's
// bytes on a line of its own, and replays exactly where no such file is.
TEST(ReplaySaves, ARecordingThatLoadedAnOlderSaveReplaysInAnEmptyFolder) {
  HeadlessRun made;
  ASSERT_EQ((made.write("save.txt", std::string(kSaveAsAnn) + "3 q\n"),
             made.run({"--keys", "save.txt", "--save-dir", "saves", "--until", "10"})),
            0)
      << made.err();
  const std::string save = made.read("saves/Ann.sav");
  made.write("load.txt", std::string(kLoadAnn) + "2.5 space\n3 left\n3.5 q\n");
  ASSERT_EQ(made.run({"--keys", "load.txt", "--save-dir", "saves", "--record", "rec.txt", "--state",
                      "played.json", "--until", "10"}),
            0)
      << made.err();
  const std::string recording = made.read("rec.txt");
  const std::string escaped = save.substr(0, save.find('"')) + "\\\"Ann\\\"";
  EXPECT_NE(recording.find(" \"Ann.sav\" \"" + escaped), std::string::npos) << recording;
  EXPECT_NE(recording.find("\\x0d\\x0a\"\n"), std::string::npos) << recording;

  HeadlessRun elsewhere;
  elsewhere.write("rec.txt", recording);
  EXPECT_EQ(elsewhere.run({"--replay", "rec.txt", "--state", "replayed.json"}), 0)
      << elsewhere.err();
  EXPECT_EQ(state_number(elsewhere.read("replayed.json"), "enemy_speed"),
            state_number(made.read("played.json"), "enemy_speed"));
  EXPECT_TRUE(files_below(elsewhere, "data").empty());
}

// A recording of the earlier format, which did not note its loads, replays where the
// player's folder holds the file it loaded, and says it went otherwise where it does not.
TEST(ReplaySaves, ARecordingOfTheEarlierFormatReadsThePlayersFolder) {
  HeadlessRun r;
  put_players_save(r);
  const auto before = files_below(r, "data");
  ASSERT_EQ(record_keys(r, std::string(kLoadAnn) + "3 q\n"), 0) << r.err();
  std::string old = as_format_3(r.read("rec.txt"));
  old.replace(old.find("version 3 "), 10, "version 1 ");
  const std::size_t loaded = old.find("\nloaded ");
  ASSERT_NE(loaded, std::string::npos) << old;
  old.erase(loaded, old.find('\n', loaded + 1) - loaded);
  r.write("old.txt", old);
  EXPECT_EQ(r.run({"--replay", "old.txt"}), 0) << r.err();
  EXPECT_EQ(files_below(r, "data"), before);
  fs::remove(r.path(kPlayersSave));
  EXPECT_EQ(r.run({"--replay", "old.txt"}), 3) << r.err();
}

// A recording of format 2, made by the build before every load was noted: it loads a save
// made before it (its loaded line) and one it saved itself (no line), and replays exactly
// in an empty folder.
constexpr const char* kFormat2Recording =
    R"(# KESTRAVONDEL! recording: replay it with kestrav --replay FILE or kestrav-headless --replay FILE
version 2 pause-step-ns=3290 cheat-key=x
clock 12:00:00.00
0.100000 @101 n
1.714206 @106 l
1.800420 @193 O
1.800420 @193 l
1.800420 @193 d
1.900420 @296 enter
loaded @297 "Old.sav" "3,2,1,0,0,1,1,0,9,\"Old\",0,0,0,0,100,100,300,460,0\x0d\x0a"
2.500130 @332 right
2.700104 @344 s
2.800319 @445 A
2.800319 @445 n
2.800319 @445 n
2.900319 @548 enter
3.200066 @566 l
3.300281 @667 A
3.300281 @667 n
3.300281 @667 n
3.400281 @770 enter
3.800015 @794 q
end 3.800230 by game frames 94 checksum 665250ea8d2843d5
)";

TEST(ReplaySaves, ARecordingOfFormat2ReplaysAsItDidWhereItWasMade) {
  HeadlessRun r;
  r.write("old.rec", kFormat2Recording);
  EXPECT_EQ(r.run({"--replay", "old.rec", "--state", "replayed.json"}), 0) << r.err();
  EXPECT_EQ(r.err(), "");
  EXPECT_NE(r.read("replayed.json").find("\"player_name\": \"Ann\""), std::string::npos)
      << r.read("replayed.json");
  EXPECT_TRUE(files_below(r, "data").empty());
}

}  // namespace
}  // namespace kv::test

// A recording replays to its end whatever its host held where the game saved and loaded:
// each save's result and each load's, with the very reason the player read, come from
// the recording, on a machine whose save folder holds something else or nothing at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/headless_run.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveAnn = "0.1 n\n1.7 right\n1.9 space\n2.2 s\n2.3 \"Ann\"\n2.4 enter\n";
constexpr const char* kLoadDir = "0.1 n\n1.7 l\n1.8 \"dir\"\n1.9 enter\n";
constexpr const char* kThenQuit = "2.8 left\n3.5 q\n";

struct HostCondition {
  const char* what;
  const char* keys;
  std::function<void(const fs::path& saves)> make;
  const char* line;  // what the recording says of it
};

void fifo(const fs::path& at) {
  ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
}

const HostCondition kConditions[] = {
    {"a FIFO where the game saves", kSaveAnn, [](const fs::path& s) { fifo(s / "Ann.sav"); },
     "\nnot-saved @"},
    {"a dangling link where the game saves", kSaveAnn,
     [](const fs::path& s) { fs::create_symlink("nowhere", s / "Ann.sav"); }, "\" link\n"},
    {"a folder where the game saves", kSaveAnn,
     [](const fs::path& s) { fs::create_directory(s / "Ann.sav"); }, "\" folder\n"},
    {"a read-only save folder", kSaveAnn,
     [](const fs::path& s) { fs::permissions(s, fs::perms::owner_read | fs::perms::owner_exec); },
     "saved @"},
    {"a folder where the game loads", kLoadDir,
     [](const fs::path& s) { fs::create_directory(s / "dir.sav"); }, "\"dir.sav\" folder\n"},
    {"a FIFO where the game loads", kLoadDir, [](const fs::path& s) { fifo(s / "dir.sav"); },
     "\"dir.sav\" fifo\n"},
    {"a link where the game loads", kLoadDir,
     [](const fs::path& s) {
       std::ofstream(s / "real.sav") << "3,2,1,0,0,1,1,0,9,\"dir\",0,0,0,0,100,100,300,460,0\r\n";
       fs::create_symlink("real.sav", s / "dir.sav");
     },
     "\"dir.sav\" link\n"},
};

// Records the keys with the save folder "saves" as `make` left it.
std::string record(HeadlessRun& r, const HostCondition& c, const std::string& state) {
  fs::create_directories(r.path("saves"));
  c.make(r.path("saves"));
  r.write("keys.txt", std::string(c.keys) + kThenQuit);
  EXPECT_EQ(r.run({"--keys", "keys.txt", "--save-dir", "saves", "--record", "rec.txt", "--state",
                   state, "--until", "10"}),
            0)
      << r.err();
  fs::permissions(r.path("saves"), fs::perms::owner_all);
  return r.read("rec.txt");
}

TEST(ReplayHost, EveryHostConditionRecordedReplaysElsewhereToTheSameState) {
  for (const HostCondition& c : kConditions) {
    SCOPED_TRACE(c.what);
    HeadlessRun made;
    const std::string recording = record(made, c, "played.json");
    EXPECT_NE(recording.find(c.line), std::string::npos) << recording;
    // On a machine with nothing in its folders, and on one whose named save folder holds
    // what the recording's did not: a FIFO under every name.
    HeadlessRun elsewhere;
    elsewhere.write("rec.txt", recording);
    EXPECT_EQ(elsewhere.run({"--replay", "rec.txt", "--state", "replayed.json"}), 0)
        << elsewhere.err();
    EXPECT_EQ(elsewhere.err(), "") << "a replay asks no disk, so no disk refused it";
    EXPECT_EQ(elsewhere.read("replayed.json"), made.read("played.json"));
    fs::create_directories(elsewhere.path("other"));
    fifo(elsewhere.path("other/Ann.sav"));
    fifo(elsewhere.path("other/dir.sav"));
    EXPECT_EQ(
        elsewhere.run({"--replay", "rec.txt", "--save-dir", "other", "--state", "replayed.json"}),
        0)
        << elsewhere.err();
    EXPECT_EQ(elsewhere.read("replayed.json"), made.read("played.json"));
  }
}

// The play screen names the file as the game does ("C:\Ann.sav"); the runner's line
// names it where it is on this system.
TEST(ReplayHost, ARefusedSaveIsNamedWhereItIsOnThisSystem) {
  HeadlessRun made;
  record(made, kConditions[0], "played.json");
  EXPECT_EQ(
      made.err(),
      "kestrav-headless: C:\\Ann.sav is \"saves/Ann.sav\": it is a FIFO, not a regular file\n");
}

// Another process swaps a link in and out under the name while the game saves: whatever
// the save came to, the replay comes to the same.
TEST(ReplayHost, ASaveWhileALinkIsSwappedInReplaysTheSame) {
  HeadlessRun made;
  fs::create_directories(made.path("saves"));
  std::atomic<bool> done{false};
  std::thread swapper([&] {
    const fs::path at = made.path("saves/Ann.sav");
    std::error_code ignored;
    while (!done) {
      fs::create_symlink("nowhere", at, ignored);
      fs::remove(at, ignored);
    }
  });
  std::string keys = "0.1 n\n";
  for (int i = 0; i < 8; ++i) {
    const double t = 1.0 + i * 0.5;
    keys += std::to_string(t) + " s\n" + std::to_string(t + 0.1) + " \"Ann\"\n" +
            std::to_string(t + 0.2) + " enter\n";
  }
  made.write("keys.txt", keys + "6 q\n");
  const int status = made.run({"--keys", "keys.txt", "--save-dir", "saves", "--record", "rec.txt",
                               "--state", "played.json", "--until", "10"});
  done = true;
  swapper.join();
  ASSERT_EQ(status, 0) << made.err();
  HeadlessRun elsewhere;
  elsewhere.write("rec.txt", made.read("rec.txt"));
  EXPECT_EQ(elsewhere.run({"--replay", "rec.txt", "--state", "replayed.json"}), 0)
      << elsewhere.err();
  EXPECT_EQ(elsewhere.read("replayed.json"), made.read("played.json"));
}

// A run that the runner ends ten minutes after the script's last key replays to the same
// end: the replay ends where its recording did.
TEST(ReplayHost, ARunEndedByTheIdleEndReplaysToItsEnd) {
  HeadlessRun r;
  r.write("keys.txt", "0.1 n\n1 right\n");
  ASSERT_EQ(r.run({"--keys", "keys.txt", "--record", "rec.txt", "--state", "played.json"}), 0)
      << r.err();
  EXPECT_NE(r.read("rec.txt").find(" at wait "), std::string::npos) << r.read("rec.txt");
  EXPECT_EQ(r.run({"--replay", "rec.txt", "--state", "replayed.json"}), 0) << r.err();
  EXPECT_EQ(r.err(), "");
  EXPECT_EQ(r.read("replayed.json"), r.read("played.json"));
}

}  // namespace
}  // namespace kv::test

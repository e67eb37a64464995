// A replay of a recording that holds its saves writes nothing anywhere; one of format 3
// saves into a private folder of its own in the temporary folder, and where TMPDIR names
// no folder one can be made in, the system's own temporary folder serves, and the runner
// says so, naming TMPDIR.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/headless_run.h"

namespace kv::test {
namespace {

TEST(ReplayOwnFolder, AReplayWhoseTmpdirIsMissingSavesInTheSystemsTemporaryFolder) {
  HeadlessRun r;
  r.write("keys.txt",
          "0.1 n\n1.7 right\n1.9 space\n2.2 s\n2.3 \"Ann\"\n2.4 enter\n2.8 l\n2.9 \"Ann\"\n"
          "3 enter\n3.5 q\n");
  ASSERT_EQ(r.run({"--keys", "keys.txt", "--record", "rec.txt", "--state", "played.json"}), 0)
      << r.err();
  r.write("old.txt", as_format_3(r.read("rec.txt")));
  for (const char* tmpdir : {"/nonexistent", "/dev/null"}) {
    SCOPED_TRACE(tmpdir);
    r.set_temp_folder(tmpdir);
    EXPECT_EQ(r.run({"--replay", "rec.txt", "--state", "replayed.json"}), 0) << r.err();
    EXPECT_EQ(r.err(), "") << "this build's recording saves nowhere";
    EXPECT_EQ(r.read("replayed.json"), r.read("played.json"));
    EXPECT_EQ(r.run({"--replay", "old.txt", "--state", "replayed.json"}), 0) << r.err();
    EXPECT_EQ(r.err(), std::string("kestrav-headless: TMPDIR \"") + tmpdir +
                           "\" is no folder the replay can save in: its saves go to the "
                           "system's temporary folder\n");
    EXPECT_EQ(r.read("replayed.json"), r.read("played.json"));
  }
}

// A run's own folder left by a run that was killed goes when the next run makes its own;
// a running process's stays.
TEST(ReplayOwnFolder, AKilledRunsOwnFolderIsClearedByTheNext) {
  HeadlessRun r;
  const std::string gone = "tmp/kestravondel-2147483647-x1y2z3";
  const std::string running = "tmp/kestravondel-" + std::to_string(::getppid()) + "-x1y2z3";
  for (const std::string& folder : {gone, running}) {
    std::filesystem::create_directories(r.path(folder));
    r.write(folder + "/Ann.sav", "1\r\n");
  }
  r.write("keys.txt", "0.1 n\n1.7 s\n1.8 \"Ann\"\n1.9 enter\n2.5 q\n");
  ASSERT_EQ(r.run({"--keys", "keys.txt"}), 0) << r.err();
  EXPECT_FALSE(std::filesystem::exists(r.path(gone)));
  EXPECT_TRUE(std::filesystem::exists(r.path(running + "/Ann.sav")));
}

}  // namespace
}  // namespace kv::test

#include "platform/files/save_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "platform/files/file_replacement.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Every entry below a folder, as paths relative to it.
std::set<std::string> entries(const fs::path& root) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    out.insert(fs::relative(e.path(), root).string());
  return out;
}

mode_t permissions(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

TEST(SaveFiles, TheFirstSaveMakesItsPrivateFolderAndLeavesOnlyTheFile) {
  const test::TempFolder root;
  const fs::path saves = root.path() / "data" / "kestravondel";
  ASSERT_TRUE(write_save_file(saves, "Ann.sav", "first\r\n").ok());
  ASSERT_TRUE(write_save_file(saves, "Ann.sav", "second\r\n").ok());

  EXPECT_EQ(test::file_bytes(saves / "Ann.sav"), "second\r\n");
  EXPECT_EQ(entries(root.path()),
            (std::set<std::string>{"data", "data/kestravondel", "data/kestravondel/Ann.sav"}));
  EXPECT_EQ(permissions(root.path() / "data"), 0700u);
  EXPECT_EQ(permissions(saves), 0700u);
  EXPECT_EQ(permissions(saves / "Ann.sav"), 0600u);
  // A save that others could read is made private again by the next save.
  ASSERT_EQ(::chmod((saves / "Ann.sav").c_str(), 0644), 0);
  ASSERT_TRUE(write_save_file(saves, "Ann.sav", "third\r\n").ok());
  EXPECT_EQ(permissions(saves / "Ann.sav"), 0600u);
}

TEST(SaveFiles, ANameThatIsNotOnePlainNameTouchesNothing) {
  const test::TempFolder root;
  const fs::path saves = root.path() / "saves";
  for (const char* name : {"", ".", "..", "../out.sav", "a/b.sav", "/tmp/x.sav"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(write_save_file(saves, name, "x").status, SaveFileStatus::bad_name);
    EXPECT_EQ(read_save_file(saves, name).status, SaveFileStatus::bad_name);
  }
  EXPECT_TRUE(entries(root.path()).empty());
}

// A write the system stops half-way (here a file size limit, as a full disk would)
// reports the system's reason and leaves the old file and nothing else.
TEST(SaveFiles, AWriteStoppedHalfWayKeepsTheOldFile) {
  const test::TempFolder root;
  const fs::path saves = root.path() / "saves";
  ASSERT_TRUE(write_save_file(saves, "Ann.sav", "old record\r\n").ok());

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const SaveFileResult r = write_save_file(saves, "Ann.sav", std::string(1000, '7'));
    ::_exit(r.status == SaveFileStatus::unwritable && r.error == std::errc::file_too_large ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failure was not reported";
  EXPECT_EQ(test::file_bytes(saves / "Ann.sav"), "old record\r\n");
  EXPECT_EQ(entries(saves), (std::set<std::string>{"Ann.sav"}));
}

// A game killed at any moment of a save leaves a whole save: the old one or the new
// one, never a mix or a part. A writer saves two records of very different lengths by
// turns, as fast as it can, and is killed at a random moment, a hundred times.
TEST(SaveFiles, ASaveKilledAtAnyMomentLeavesAWholeSave) {
  const test::TempFolder root;
  const fs::path saves = root.path() / "saves";
  const std::string shorter = "7,.7,0,0,0,0,0,0,7,\"Ann\",0,123,0,0,300,150,15,460,0\r\n";
  const std::string longer = std::string(3000, '1') + "\r\n";
  ASSERT_TRUE(write_save_file(saves, "Ann.sav", shorter).ok());

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> moment_us(0, 4000);
  int mid_way = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", attempt " + std::to_string(attempt));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (bool which = false;; which = !which)
        write_save_file(saves, "Ann.sav", which ? longer : shorter);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string left = test::file_bytes(saves / "Ann.sav");
    ASSERT_TRUE(left == shorter || left == longer) << left.size() << " bytes left";
    if (entries(saves).size() > 1) ++mid_way;
  }
  // Most kills come in the middle of a write; the next save clears what they left.
  ASSERT_TRUE(write_save_file(saves, "Ann.sav", shorter).ok());
  EXPECT_EQ(entries(saves), (std::set<std::string>{"Ann.sav"}));
  std::printf("kills that left a temporary file behind: %d of 100\n", mid_way);
}

// Two games saving one name at once: neither clears away the other's save in progress,
// every save of both succeeds, and the file read between them is always one of them
// whole.
TEST(SaveFiles, TwoGamesSavingOneNameAtOnceBothSucceedAndTheFileStaysWhole) {
  const test::TempFolder root;
  const fs::path saves = root.path() / "saves";
  const std::string records[2] = {"1,.5,0,0,0,0,0,0,7,\"Ann\",0,0,0,0,300,150,15,460,0\r\n",
                                  std::string(2000, '2') + "\r\n"};
  ASSERT_TRUE(write_save_file(saves, "Ann.sav", records[0]).ok());
  pid_t games[2];
  for (int game = 0; game < 2; ++game) {
    games[game] = ::fork();
    ASSERT_GE(games[game], 0);
    if (games[game] == 0) {
      int failures = 0;
      for (int save = 0; save < 500; ++save)
        failures += !write_save_file(saves, "Ann.sav", records[game]).ok();
      ::_exit(failures == 0 ? 0 : 1);
    }
  }
  int torn = 0;
  for (int running = 2; running > 0;) {
    const SaveFileResult read = read_save_file(saves, "Ann.sav");
    torn += !read.ok() || (read.bytes != records[0] && read.bytes != records[1]);
    int status = 0;
    const pid_t ended = ::waitpid(-1, &status, WNOHANG);
    if (ended <= 0) continue;
    --running;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save said it failed";
  }
  EXPECT_EQ(torn, 0) << "reads that found no whole save";
  EXPECT_EQ(entries(saves), (std::set<std::string>{"Ann.sav"}));
}

// Another user of a shared folder plants the names this process's temporary files had
// when they followed from its number alone: the save still succeeds, and what was
// planted under this process's number is taken for a killed process's leftovers.
TEST(SaveFiles, PlantedTemporaryNamesNeitherBlockASaveNorGo) {
  const test::TempFolder root;
  const fs::path saves = root.path() / "saves";
  fs::create_directories(saves);
  for (int n = 1; n <= 150; ++n)
    test::put_file(saves / (".Ann.sav.tmp" + std::to_string(::getpid()) + "-" + std::to_string(n)),
                   "planted");
  EXPECT_TRUE(write_save_file(saves, "Ann.sav", "1\r\n").ok());
  EXPECT_EQ(entries(saves), (std::set<std::string>{"Ann.sav"}));
}

// A save of the name a recording in progress is written under never clears the
// recording's temporary file, though both are this process's.
TEST(SaveFiles, ASaveLeavesAnotherWritersFileInProgress) {
  const test::TempFolder root;
  const fs::path saves = root.path() / "saves";
  fs::create_directories(saves);
  FileReplacement recording(saves / "Ann.sav");
  ASSERT_TRUE(recording.write("# a recording\n"));
  EXPECT_TRUE(write_save_file(saves, "Ann.sav", "1\r\n").ok());
  EXPECT_EQ(recording.commit(), "");
  EXPECT_EQ(test::file_bytes(saves / "Ann.sav"), "# a recording\n");
  EXPECT_EQ(entries(saves), (std::set<std::string>{"Ann.sav"}));
}

// Names up to the longest a folder takes are written, their temporary names cut to fit.
TEST(SaveFiles, NamesUpToTheSystemsLimitAreWritten) {
  const test::TempFolder root;
  for (const std::size_t length : {200u, 241u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'a') + ".sav";
    EXPECT_EQ(write_whole_file(root.path() / name, "x"), "");
    EXPECT_EQ(test::file_bytes(root.path() / name), "x");
    std::uint64_t process = 0;
    EXPECT_FALSE(temporary_of(name, name, process));
  }
  const std::string with_e_acute =
      std::string(240, 'a') + "\xc3\xa9" + std::string(9, 'b') + ".sav";
  EXPECT_EQ(write_whole_file(root.path() / with_e_acute, "y"), "");
  EXPECT_EQ(entries(root.path()).size(), 5u) << "no temporary file left";
}

}  // namespace
}  // namespace kv

// What the one writer and the one reader do where the name leads to anything but a
// regular file: nothing written, nothing waited on, the same words for each kind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/file_reader.h"
#include "platform/files/file_replacement.h"
#include "platform/files/save_files.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Runs `step` in a child process killed after `seconds`: true when it ended by itself
// and `step` returned true.
bool ends_in_time(const std::function<bool()>& step, unsigned seconds = 20) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(seconds);
    ::_exit(step() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Target {
  const char* what;
  std::string name;  // in the test's folder, or an absolute path
  const char* reason;
};

const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"a link to a file", "linked", "it is a symbolic link, not a regular file"},
      {"a link to nothing", "dangling", "it is a symbolic link, not a regular file"},
      {"a FIFO without a reader", "fifo", "it is a FIFO, not a regular file"},
      {"a device", "/dev/null", "it is a device, not a regular file"},
      {"a folder", "folder", "it is a folder, not a regular file"},
  };
  return all;
}

// A folder holding one target of each kind beside the file a link points at.
class FileTargets : public ::testing::Test {
 protected:
  FileTargets() {
    test::put_file(dir() / "victim.txt", kVictim);
    fs::create_symlink("victim.txt", dir() / "linked");
    fs::create_symlink("nowhere.txt", dir() / "dangling");
    EXPECT_EQ(::mkfifo((dir() / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir() / "folder");
  }
  const fs::path& dir() const { return folder_.path(); }

  // The folder's entries and the victim's bytes as they stand.
  std::vector<std::string> looks() const {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir()))
      out.push_back(e.path().filename().string() + " " +
                    std::to_string(static_cast<int>(e.symlink_status().type())));
    std::sort(out.begin(), out.end());
    out.push_back(test::file_bytes(dir() / "victim.txt"));
    return out;
  }

  static constexpr const char* kVictim = "the player's own letter\n";
  test::TempFolder folder_;
};

TEST_F(FileTargets, TheWriterWritesNothingWhereNoRegularFileStands) {
  for (const WriteRules& rules : {WriteRules{}, WriteRules{.access = os::FileAccess::private_file,
                                                .make_folders = true,
                                                .flush_folder = true,
                                                .clear_leftovers = true}}) {
    for (const Target& t : targets()) {
      SCOPED_TRACE(t.what);
      const fs::path path = dir() / t.name;
      const std::vector<std::string> before = looks();
      EXPECT_TRUE(ends_in_time([&] {
        return check_writable(path) == t.reason &&
               write_whole_file(path, "the new bytes", rules) == t.reason;
      })) << "refused, with the reason, within the time";
      EXPECT_EQ(looks(), before);
    }
  }
}

// A save's reader takes no link either, even one to a good save, and waits on nothing.
TEST_F(FileTargets, ASaveIsReadOnlyFromARegularFile) {
  test::put_file(dir() / "Good.sav", "a saved game\r\n");
  fs::create_symlink("Good.sav", dir() / "Ann.sav");
  struct Case {
    const char* name;
    os::FileType type;
  };
  for (const Case& c : {Case{"Ann.sav", os::FileType::link}, Case{"dangling", os::FileType::link},
                        Case{"fifo", os::FileType::fifo}, Case{"folder", os::FileType::folder}}) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(ends_in_time([&] {
      const SaveFileResult read = read_save_file(dir(), c.name);
      return read.status == SaveFileStatus::not_a_file && read.type == c.type;
    }));
  }
  // Other files may be reached through a link: a key script kept elsewhere.
  const FileRead through = read_file(dir() / "Ann.sav", kKeyScriptLimit);
  EXPECT_TRUE(through.ok());
  EXPECT_EQ(through.bytes, "a saved game\r\n");
  const FileRead refused = read_file(dir() / "Ann.sav", kKeyScriptLimit, os::Links::refused);
  EXPECT_EQ(read_failure(refused, kKeyScriptLimit), "it is a symbolic link, not a regular file");
}

// A regular file is still replaced whole, keeping what was there until the end.
TEST_F(FileTargets, ARegularFileIsReplacedWhole) {
  EXPECT_EQ(write_whole_file(dir() / "victim.txt", "the new bytes"), "");
  EXPECT_EQ(test::file_bytes(dir() / "victim.txt"), "the new bytes");
  EXPECT_EQ(write_whole_file(dir() / "new.txt", "more bytes"), "");
  EXPECT_EQ(test::file_bytes(dir() / "new.txt"), "more bytes");
  EXPECT_EQ(fs::read_symlink(dir() / "linked"), "victim.txt");
}

}  // namespace
}  // namespace kv

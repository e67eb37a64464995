// kestrav-headless given bad input: unreadable scripts, outputs it cannot write, runs
// that would never end, odd text in a script.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/headless_run.h"

namespace kv::test {
namespace {

int lines_of(const std::string& text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines;
}

// Every complaint is one line of its own, with nothing from the terminal's escape codes.
void expect_one_clean_line(const std::string& err) {
  EXPECT_EQ(lines_of(err), 1) << err;
  EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
  EXPECT_EQ(err.rfind("kestrav-headless: ", 0), 0u) << err;
}

// A FIFO or a device is refused at once, never waited on or read without end.
TEST(HeadlessFaults, AKeyFileThatCannotBeReadGivesOneLineAndStatusTwo) {
  const std::vector<std::tuple<const char*, std::string, const char*>> cases = {
      {"--keys", ".", "key script \".\": it is a folder, not a regular file"},
      {"--keys", "/proc/self/mem", "key script \"/proc/self/mem\": Input/output error"},
      {"--keys", "missing.txt", "key script \"missing.txt\": No such file or directory"},
      {"--keys", "fifo", "key script \"fifo\": it is a FIFO, not a regular file"},
      {"--replay", "fifo", "recording \"fifo\": it is a FIFO, not a regular file"},
      {"--keys", "/dev/zero", "key script \"/dev/zero\": it is a device, not a regular file"},
      {"--replay", "big.txt",
       "recording \"big.txt\": it is larger than 16 MB, the limit for a recording"},
  };
  for (const auto& [option, path, why] : cases) {
    SCOPED_TRACE(path);
    HeadlessRun r;
    ASSERT_EQ(::mkfifo(r.path("fifo").c_str(), 0600), 0);
    r.write("big.txt", "");
    std::filesystem::resize_file(r.path("big.txt"), (16 << 20) + 1);
    EXPECT_EQ(r.run({option, path, "--until", "1", "--state", "st.json"}), 2);
    expect_one_clean_line(r.err());
    EXPECT_NE(r.err().find(std::string("cannot read the ") + why), std::string::npos) << r.err();
    EXPECT_FALSE(std::filesystem::exists(r.path("st.json")));
  }
}

TEST(HeadlessFaults, AWriteThatFailsLeavesWhatWasThere) {
  HeadlessRun r;
  r.write("st.json", "the last state");
  r.write("end.png", "the last picture");
  r.limit_file_size(1024);  // smaller than a state dump or a picture of the play screen
  r.write("keys.txt", "0.1 n\n");
  EXPECT_EQ(
      r.run({"--keys", "keys.txt", "--until", "2", "--snap", "1.5:end.png", "--state", "st.json"}),
      1);
  EXPECT_NE(r.err().find("cannot write \"st.json\": File too large"), std::string::npos) << r.err();
  EXPECT_NE(r.err().find("end.png: File too large"), std::string::npos) << r.err();
  EXPECT_EQ(r.read("st.json"), "the last state");
  EXPECT_EQ(r.read("end.png"), "the last picture");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(r.path("")))
    ++files;
  EXPECT_EQ(files, 6) << "the key script, both outputs, the run's own stdout and stderr and its "
                         "temporary folder";
}

// An output named where anything but a regular file stands is refused before the run,
// at once, with the reason, and left as it is: nothing is written through a link, and
// no FIFO without a reader or device holds the run up.
TEST(HeadlessFaults, AnOutputWhereNoRegularFileStandsIsRefusedAndLeftAsItIs) {
  struct Target {
    const char* what;
    std::string path;
    const char* reason;
  };
  const std::vector<Target> targets = {
      {"a link to a file", "linked", "it is a symbolic link, not a regular file"},
      {"a link to nothing", "dangling", "it is a symbolic link, not a regular file"},
      {"a FIFO without a reader", "fifo", "it is a FIFO, not a regular file"},
      {"a device", "/dev/null", "it is a device, not a regular file"},
      {"a folder", "folder", "it is a folder, not a regular file"},
  };
  for (const char* option : {"--state", "--record", "--sound-log", "--snap"}) {
    for (const Target& target : targets) {
      SCOPED_TRACE(std::string(option) + " " + target.what);
      HeadlessRun r;
      r.write("victim.txt", "the player's own letter\n");
      std::filesystem::create_symlink("victim.txt", r.path("linked"));
      std::filesystem::create_symlink("nowhere.txt", r.path("dangling"));
      ASSERT_EQ(::mkfifo(r.path("fifo").c_str(), 0600), 0);
      std::filesystem::create_directory(r.path("folder"));
      const std::filesystem::file_status before =
          std::filesystem::symlink_status(r.path(target.path));
      const std::string value =
          std::string_view(option) == "--snap" ? "0.2:" + target.path : target.path;
      r.limit_run_time(20);
      EXPECT_EQ(r.run({"--until", "0.5", option, value}), 1) << r.err();
      expect_one_clean_line(r.err());
      EXPECT_NE(r.err().find(std::string(option) + " \"" + target.path +
                             "\": cannot write there: " + target.reason),
                std::string::npos)
          << r.err();
      EXPECT_EQ(r.read("victim.txt"), "the player's own letter\n");
      EXPECT_FALSE(std::filesystem::exists(r.path("nowhere.txt")));
      EXPECT_EQ(std::filesystem::symlink_status(r.path(target.path)).type(), before.type());
      EXPECT_TRUE(std::filesystem::is_empty(r.path("folder")));
    }
  }
}

TEST(HeadlessFaults, EveryOutputIsCheckedBeforeTheRunWithTheReason) {
  HeadlessRun r;
  std::filesystem::create_directory(r.path("pictures"));
  EXPECT_EQ(r.run({"--until", "0.5", "--state", "no/dir/st.json", "--sound-log", "pictures",
                   "--snap", "0.2:pictures", "--record", "no/rec.txt"}),
            1);
  const std::vector<std::string> says = {
      "--state \"no/dir/st.json\": cannot write there: No such file or directory",
      "--sound-log \"pictures\": cannot write there: it is a folder, not a regular file",
      "--snap \"pictures\": cannot write there: it is a folder, not a regular file",
      "--record \"no/rec.txt\": cannot write there: No such file or directory",
  };
  for (const std::string& line : says) EXPECT_NE(r.err().find(line), std::string::npos) << r.err();
  EXPECT_EQ(lines_of(r.err()), 4) << "each once: " << r.err();
}

// Two files of one run that are one, one of them written, are refused before the run
// starts, with one line naming both, and neither is touched.
TEST(HeadlessFaults, OutputsThatWouldDestroyEachOtherAreRefusedBeforeTheRun) {
  HeadlessRun r;
  r.write("keys.txt", "0.1 n\n0.5 q\n");
  ASSERT_EQ(r.run({"--keys", "keys.txt", "--record", "b.rec"}), 0) << r.err();
  const std::string recording = r.read("b.rec");
  r.write("x", "the player's own file\n");
  std::filesystem::create_symlink("x", r.path("link-to-x"));
  std::filesystem::create_hard_link(r.path("x"), r.path("hard-x"));
  std::filesystem::create_hard_link(r.path("keys.txt"), r.path("hard-keys"));
  std::filesystem::create_directory(r.path("sub"));
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--replay", "b.rec", "--state", "b.rec"},
       "--replay \"b.rec\" and --state \"b.rec\" name one file"},
      {{"--keys", "keys.txt", "--state", "x", "--record", "x"},
       "--record \"x\" and --state \"x\" name one file"},
      {{"--keys", "keys.txt", "--snap", "0.2:x", "--state", "x"},
       "--state \"x\" and --snap \"x\" name one file"},
      {{"--keys", "keys.txt", "--sound-log", "sub/../x", "--state", "link-to-x"},
       "--state \"link-to-x\" and --sound-log \"sub/../x\" name one file"},
      {{"--keys", "keys.txt", "--record", "hard-x", "--state", "x"},
       "--record \"hard-x\" and --state \"x\" name one file"},
      {{"--keys", "keys.txt", "--state", "hard-keys"},
       "--keys \"keys.txt\" and --state \"hard-keys\" name one file"},
  };
  for (const auto& [args, says] : cases) {
    SCOPED_TRACE(says);
    EXPECT_EQ(r.run(args), 2);
    expect_one_clean_line(r.err());
    EXPECT_NE(r.err().find(says), std::string::npos) << r.err();
    EXPECT_EQ(r.read("x"), "the player's own file\n");
    EXPECT_EQ(r.read("b.rec"), recording);
    EXPECT_EQ(r.read("keys.txt"), "0.1 n\n0.5 q\n");
  }
}

TEST(HeadlessFaults, ARunWaitingForAKeyEndsTenMinutesAfterTheScriptsLastKey) {
  const std::vector<std::pair<const char*, double>> cases = {
      {"", 0},             // the question, asked at the start, waits for ever
      {"0.5 n\n", 34000},  // play goes on without a key
  };
  for (const auto& [script, frames] : cases) {
    SCOPED_TRACE(script);
    HeadlessRun r;
    r.write("keys.txt", script);
    ASSERT_EQ(r.run({"--keys", "keys.txt", "--state", "st.json", "--sound-log", "tones.log"}), 0)
        << r.err();
    expect_one_clean_line(r.err());
    EXPECT_NE(r.err().find("waited ten minutes after the script's last key"), std::string::npos)
        << r.err();
    EXPECT_GE(state_number(r.read("st.json"), "frames").value_or(-1), frames);
    EXPECT_TRUE(std::filesystem::exists(r.path("tones.log")));
  }
}

TEST(HeadlessFaults, AbsurdTimesAreRefused) {
  const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
      {{"--until", "1e308"}, "--until: bad time \"1e308\""},
      {{"--until", "86401"}, "--until: bad time \"86401\""},
      {{"--snap", "1e300:x.png"}, "--snap: bad time \"1e300\""},
      {{"--keys", "keys.txt"}, "keys.txt: line 1: bad time \"1e9\""},
  };
  for (const auto& [args, says] : cases) {
    SCOPED_TRACE(says);
    HeadlessRun r;
    r.write("keys.txt", "1e9 q\n");
    EXPECT_EQ(r.run(args), 2);
    expect_one_clean_line(r.err());
    EXPECT_NE(r.err().find(says), std::string::npos) << r.err();
  }
}

TEST(HeadlessFaults, ABadLineIsQuotedEscapedAndCut) {
  HeadlessRun r;
  r.write("keys.txt", "0.5 n\n1 " + std::string(1 << 20, 'x') + "\n");
  EXPECT_EQ(r.run({"--keys", "keys.txt"}), 2);
  expect_one_clean_line(r.err());
  EXPECT_LT(r.err().size(), 400u);
  EXPECT_NE(r.err().find("line 2: unknown key \"" + std::string(40, 'x') + "\"..."),
            std::string::npos)
      << r.err();

  r.write("keys.txt", "1 \x1b[2J\x07\"\\\n");
  EXPECT_EQ(r.run({"--keys", "keys.txt"}), 2);
  expect_one_clean_line(r.err());
  EXPECT_NE(r.err().find("unknown key \"\\x1B[2J\\x07\\\"\\\\\""), std::string::npos) << r.err();
}

TEST(HeadlessFaults, ABadCommandLineGivesOneLineAndTheWayToHelp) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--frobnicate"}, {"--until"}, {"--snap", "ship.png"}, {"\x1b]0;title\x07"}}) {
    SCOPED_TRACE(args.at(0));
    HeadlessRun r;
    EXPECT_EQ(r.run(args), 2);
    expect_one_clean_line(r.err());
    EXPECT_NE(r.err().find("(try kestrav-headless --help)"), std::string::npos) << r.err();
  }
}

// A key script is UTF-8: its characters are typed as the PC's code page has them, so a
// name typed at the save prompt lands in the save file as the game's own bytes.
TEST(HeadlessFaults, ScriptCharactersAreTypedInTheGamesCharacterSet) {
  const std::vector<std::pair<std::string, const char*>> refused = {
      {"1 \xe9\n", "the key \"\\xE9\" is not UTF-8 text"},
      {"1 \xe2\x82\xac\n", "the key \"\xe2\x82\xac\" is no character of the game's"},
      {"1 \"a\xe2\x82\xac\"\n", "the text's \"\xe2\x82\xac\" is no character of the game's"},
      // A "/" and a "1" spelled longer than UTF-8 allows, and a UTF-16 surrogate.
      {"1 \xc0\xaf\n", "the key \"\\xC0\\xAF\" is not UTF-8 text"},
      {"1 \"a\xe0\x80\xb1\"\n", "the text's \"\\xE0\\x80\\xB1\" is not UTF-8 text"},
      {"1 \xed\xa0\x80\n", "the key \"\\xED\\xA0\\x80\" is not UTF-8 text"},
  };
  for (const auto& [script, says] : refused) {
    SCOPED_TRACE(says);
    HeadlessRun r;
    r.write("keys.txt", script);
    EXPECT_EQ(r.run({"--keys", "keys.txt"}), 2);
    expect_one_clean_line(r.err());
    EXPECT_NE(r.err().find(says), std::string::npos) << r.err();
  }
  // At the question "é" is no answer: the bell rings, and the recording of the run
  // writes the key it took back as the character the PC shows for it.
  HeadlessRun r;
  r.write("keys.txt", "0.5 \xc3\xa9\n0.6 \"\xc2\xa3\xe2\x96\x91\"\n");  // é, then £ and ░
  ASSERT_EQ(r.run({"--keys", "keys.txt", "--until", "1", "--record", "rec.txt", "--sound-log",
                   "tones.log"}),
            0)
      << r.err();
  const std::string recording = r.read("rec.txt");
  for (const char* key : {" \xc3\xa9\n", " \xc2\xa3\n", " \xe2\x96\x91\n"})
    EXPECT_NE(recording.find(key), std::string::npos) << recording;
  EXPECT_NE(r.read("tones.log").find(" 896 "), std::string::npos) << "the bell";
}

}  // namespace
}  // namespace kv::test

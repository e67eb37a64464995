// A damaged or hostile recording is replayed, or refused, within bounds: memory of the
// order of the recording itself, and no time beyond what its own length allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/headless_run.h"

namespace kv::test {
namespace {

// The head of a recording of this build: its comment, version and clock lines.
std::string recording_head(HeadlessRun& r) {
  r.write("keys.txt", "0.1 n\n0.5 q\n");
  EXPECT_EQ(r.run({"--keys", "keys.txt", "--record", "made.rec"}), 0) << r.err();
  const std::string made = r.read("made.rec");
  std::size_t at = made.find("\nclock ");
  return made.substr(0, made.find('\n', at + 1) + 1);
}

int lines_of(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(ReplayBounds, FourMegabytesOfOneTypedLineReplayInAFixedAmountOfMemory) {
  HeadlessRun r;
  const std::string head = recording_head(r);
  for (const char* at : {"@501 ", ""}) {
    SCOPED_TRACE(at);
    r.write("typed.rec", head + "0.5 " + at + "\"" + std::string(4'000'000, 'a') + "\"\n" +
                             "end 2.000000 by game frames 60 checksum 0123456789abcdef\n");
    r.limit_memory(100'000'000);
    r.limit_run_time(60);
    EXPECT_EQ(r.run({"--replay", "typed.rec"}), 3) << r.err();
    EXPECT_EQ(lines_of(r.err()), 1) << r.err();
    EXPECT_NE(r.err().find("the replay went otherwise than its recording"), std::string::npos)
        << r.err();
  }
}

TEST(ReplayBounds, AReadOrWaitNoGameOfTheRecordingsLengthReachesIsRefused) {
  HeadlessRun r;
  const std::string head = recording_head(r);
  const std::string end = "end 1.000000 by game frames 60 checksum 0123456789abcdef\n";
  const std::pair<std::string, std::string> cases[] = {
      {"0.5 @1000000000 n\n", "no game of that length comes to key read 1000000000"},
      {"0.5 @4000000000 n\n", "no game of that length comes to key read 4000000000"},
      {"clock-skip wait 90000000 to 2\n", "no game of that length comes to wait 90000000"},
      {"not-loaded @2000000 \"a.sav\" missing\n",
       "no game of that length comes to key read 2000000"},
  };
  for (const auto& [line, says] : cases) {
    SCOPED_TRACE(line);
    r.write("far.rec", head + line + end);
    r.limit_run_time(60);
    EXPECT_EQ(r.run({"--replay", "far.rec"}), 2) << r.err();
    EXPECT_EQ(lines_of(r.err()), 1) << r.err();
    EXPECT_NE(r.err().find("far.rec: line " + std::to_string(lines_of(head) + 2) +
                           ": the recording ends at 1.00 s, and " + says),
              std::string::npos)
        << r.err();
  }
}

// A key at a read the game could reach but does not (it waits at its question): the
// replay stops once its game runs on past the recording's end, instead of running on.
TEST(ReplayBounds, AReplayThatRunsOnPastItsRecordingsEndStopsThere) {
  HeadlessRun r;
  const std::string head = recording_head(r);
  r.write("far.rec", head +
                         "0.5 @200000 n\nend 1.000000 by game frames 60 checksum "
                         "0123456789abcdef\n");
  r.limit_run_time(60);
  EXPECT_EQ(r.run({"--replay", "far.rec", "--state", "st.json"}), 3) << r.err();
  EXPECT_NE(r.err().find("it ran on past the recording's end at 1.00 s"), std::string::npos)
      << r.err();
  EXPECT_LT(state_number(r.read("st.json"), "frames").value_or(1e9), 200);
}

}  // namespace
}  // namespace kv::test

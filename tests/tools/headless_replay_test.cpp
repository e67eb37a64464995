// Recordings made by kestrav-headless --record, played back by --replay: the same
// game to the last pixel, and a clear word when a recording is damaged or the game
// went otherwise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/replay/game_version.h"
#include "tests/support/headless_run.h"

namespace kv::test {
namespace {

// Fire and move for a while: some shots hit.
std::string a_short_game() {
  // "n" answers the question asked at the start, so that play begins.
  std::string keys = "0.5 n\n";
  // Steps run from 2.0 to 13.8 s. Every seventh, from i = 3 (2.6 s), moves right and the others
  // fire. A left follows 0.05 s after steps 5, 16, 27, 38 and 49, well inside the 0.2 s step, so
  // the script's times keep rising.
  for (int i = 0; i < 60; ++i) {
    const double t = 2.0 + i * 0.2;
    keys += std::to_string(t) + (i % 7 == 3 ? " right\n" : " space\n");
    if (i % 11 == 5) keys += std::to_string(t + 0.05) + " left\n";
  }
  // Unescaped, the script line reads 16 "\\", a quoted text that the recording must carry as well.
  // The quit key comes a second later.
  return keys + "16 \"\\\\\"\n17 q\n";
}

// snap_s must fall before the run ends or there is no picture to compare: 16.5 comes before the
// quit key at 17, and 8 before --until 9.3.
struct RecordedRun {
  const char* what;
  std::string keys;
  std::vector<std::string> options;  // besides the script and the outputs
  double snap_s;
};

// Other tests pick runs by index, so the order matters: 0 must be the game that scores a hit and
// ends by its quit key, and 2 is the shortest.
const std::vector<RecordedRun>& recorded_runs() {
  static const std::vector<RecordedRun> runs = {
      {"a short game, ended by its quit key", a_short_game(), {"--clock", "07:31:12.34"}, 16.5},
      {"from the question to the death screen", "0.5 n\n1500 space\n", {}, 1400},
      {"cut short in play", a_short_game(), {"--until", "9.3"}, 8},
  };
  return runs;
}

// Runs the script, recording it, and then the recording; both write their state, their
// sound and a picture.
void record_and_replay(HeadlessRun& r, const RecordedRun& run) {
  r.write("keys.txt", run.keys);
  // Both runs ask for the same outputs at the same moment under different names, such as
  // "played.json" and "replayed.json", so that they can be compared afterwards.
  const auto outputs = [&run](const char* name) {
    const std::string n = name;
    return std::vector<std::string>{"--state",     n + ".json",
                                    "--sound-log", n + ".log",
                                    "--snap",      std::to_string(run.snap_s) + ":" + n + ".png"};
  };
  std::vector<std::string> played = {"--keys", "keys.txt", "--record", "rec.txt"};
  played.insert(played.end(), run.options.begin(), run.options.end());
  const std::vector<std::string> out_a = outputs("played");
  played.insert(played.end(), out_a.begin(), out_a.end());
  // A failed ASSERT leaves this helper but not the test that called it, which goes on with
  // whatever files exist.
  ASSERT_EQ(r.run(played), 0) << r.err();
  // The run's own options are not repeated here: the clock has to come out of the recording, and
  // --clock beside --replay is refused.
  std::vector<std::string> replayed = {"--replay", "rec.txt"};
  const std::vector<std::string> out_b = outputs("replayed");
  replayed.insert(replayed.end(), out_b.begin(), out_b.end());
  ASSERT_EQ(r.run(replayed), 0) << r.err();
  // A replay that matches its recording has nothing to say.
  EXPECT_EQ(r.err(), "");
}

TEST(HeadlessReplay, ARecordingReplaysTheSameGame) {
  for (const RecordedRun& run : recorded_runs()) {
    SCOPED_TRACE(run.what);
    HeadlessRun r;
    record_and_replay(r, run);
    const std::string state = r.read("played.json");
    EXPECT_EQ(r.read("replayed.json"), state);
    EXPECT_GT(state_number(state, "frames").value_or(0), 300);
    EXPECT_EQ(r.read("replayed.log"), r.read("played.log"));
    EXPECT_EQ(r.read("replayed.png"), r.read("played.png"));
    // Guards the comparison above, which two empty pictures would pass.
    EXPECT_FALSE(r.read("played.png").empty());
  }
  // The short game is a game: a shot hits.
  HeadlessRun r;
  record_and_replay(r, recorded_runs()[0]);
  EXPECT_GT(state_number(r.read("played.json"), "level_hits").value_or(0), 0);
}

TEST(HeadlessReplay, ARecordingIsAKeyScriptTooWithItsKeysAtTheirReads) {
  HeadlessRun r;
  record_and_replay(r, recorded_runs()[0]);
  // Played through --keys, the recording's clock and key reads must still apply, or the final
  // state would differ from that of the first run.
  ASSERT_EQ(r.run({"--keys", "rec.txt", "--state", "as_script.json"}), 0) << r.err();
  EXPECT_EQ(r.read("as_script.json"), r.read("played.json"));
}

// A recording killed before its end leaves its new file beside the target; the next
// recording of that name clears it, but not one of a game still recording.
TEST(HeadlessReplay, ARecordingClearsWhatKilledRecordingsLeftBehind) {
  HeadlessRun r;
  // The number after "tmp" is a process id. 2147483647 lies above any id Linux hands out, so its
  // owner counts as dead, while getpid() names this test, which is alive.
  const std::string gone = ".rec.txt.tmp2147483647-1";
  const std::string running = ".rec.txt.tmp" + std::to_string(::getpid()) + "-1";
  r.write(gone, "# KESTRAVONDEL! recording");
  r.write(running, "# KESTRAVONDEL! recording");
  record_and_replay(r, recorded_runs()[2]);
  EXPECT_FALSE(std::filesystem::exists(r.path(gone)));
  EXPECT_TRUE(std::filesystem::exists(r.path(running)));
}

// Replaces the first occurrence of `from` in `text`.
std::string edited(std::string text, const std::string& from, const std::string& to) {
  // When `from` is missing the test is marked failed and the text comes back unchanged, so the
  // case using it still runs.
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Gives the line number of the end line, counted from 1. The newline just before "end" is left out
// of the loop and made up for by the + 1: in "a\nb\nend x" the loop counts one newline, line
// becomes 2 and the result is 3. The recording must have an end line.
int end_line(const std::string& recording) {
  int line = 1;
  for (std::size_t at = 0; at < recording.rfind("\nend "); ++at) line += recording[at] == '\n';
  return line + 1;
}

TEST(HeadlessReplay, AReplayThatGoesOtherwiseSaysSo) {
  HeadlessRun r;
  record_and_replay(r, recorded_runs()[0]);
  const std::string recording = r.read("rec.txt");
  // The last step to the right left out: the ship ends elsewhere.
  const auto right = recording.rfind(" right\n");
  // The line starts just after the previous newline, and " right\n" is 7 characters, so the erase
  // takes out exactly one whole line. The end line moves up by one, which is why its number is
  // worked out from the edited text.
  const auto line_start = recording.rfind('\n', right) + 1;
  std::string edited_recording = recording;
  edited_recording.erase(line_start, right + 7 - line_start);
  r.write("edited.txt", edited_recording);
  // Status 3 means the recording was played but ended differently; one that is refused gives 2.
  EXPECT_EQ(r.run({"--replay", "edited.txt", "--state", "edited.json"}), 3);
  EXPECT_NE(r.err().find("edited.txt: line " + std::to_string(end_line(edited_recording)) +
                         ": the replay went otherwise than its recording: "),
            std::string::npos)
      << r.err();
  EXPECT_NE(r.err().find("checksum"), std::string::npos) << r.err();
  EXPECT_TRUE(std::filesystem::exists(r.path("edited.json")));  // its outputs are written
}

TEST(HeadlessReplay, ADamagedRecordingGetsOneLineSayingWhereAndWhat) {
  HeadlessRun r;
  record_and_replay(r, recorded_runs()[0]);
  const std::string good = r.read("rec.txt");
  const std::string end = std::to_string(end_line(good));
  // "checksum " is 9 characters long and 16 checksum characters follow. Changing the first to "0",
  // or to "1" if it was "0", gives a value of the same form that is sure to differ.
  const std::string checksum = good.substr(good.find("checksum ") + 9, 16);
  const std::string other_checksum =
      std::string(1, checksum[0] == '0' ? '1' : '0') + checksum.substr(1);
  struct Damage {
    const char* what;
    std::string recording;
    int status;
    std::string says;
  };
  // An edit that inserts text before "\nend " puts its first new line where the end line stood, so
  // `end` still names the line at fault. Adding digits in front of a number, as for " @", makes it
  // too large whatever it was: 99999999999 alone exceeds 86400000000. The cut goes back from the
  // middle to a newline, so the last line left is whole and the missing end is the complaint.
  const std::vector<Damage> damages = {
      {"cut short", good.substr(0, good.rfind('\n', good.size() / 2) + 1), 2,
       "the recording stops before its end line"},
      {"a bad line", edited(good, " space\n", " spcae\n"), 2, ": unknown key \"spcae\""},
      {"a wrong checksum", edited(good, checksum, other_checksum), 3,
       "line " + end + ": the replay went otherwise than its recording: checksum " + checksum +
           ", the recording " + other_checksum},
      {"another version's, going otherwise",
       edited(edited(good, checksum, other_checksum), "made-by " + game_version_words(),
              "made-by 0.9.0 abc1234"),
       3,
       "the recording " + other_checksum + " (made by 0.9.0 (abc1234), replayed by " +
           readable_version(game_version_words()) + ")"},
      {"a bad made-by line", edited(good, "made-by ", "made-by <x> "), 2,
       "line 3: expected made-by RELEASE REVISION"},
      {"another format", edited(good, "version 4 ", "version 5 "), 2,
       "line 2: a recording of format version 5; this game reads versions 1 to 4"},
      {"another build", edited(good, "pause-step-ns=", "pause-step-ns=1"), 2,
       "line 2: recorded by a build whose busy-pause step is 1"},
      {"no clock", edited(good, "clock ", "# clock "), 2, "not a recording (it has no clock line)"},
      {"a plain key script", "0.5 n\n", 2, "line 1: not a recording (it has no version line)"},
      {"keys after its end", good + "20 q\n", 2, "nothing but comments may follow the end line"},
      {"a key read running backwards", edited(good, "\nend ", "\n16.9 @1 q\nend "), 2,
       "line " + end + ": key read 1 comes after key read "},
      {"clock skips running backwards",
       edited(good, "\nend ", "\nclock-skip wait 9 to 1\nclock-skip wait 8 to 2\nend "), 2,
       "the clock skip at wait 8 comes after the one at wait 9"},
      {"a key read out of range", edited(good, " @", " @99999999999"), 2,
       "is out of range (0 to 86400000000)"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    r.write("damaged.txt", d.recording);
    EXPECT_EQ(r.run({"--replay", "damaged.txt"}), d.status);
    EXPECT_NE(r.err().find("kestrav-headless: damaged.txt: "), std::string::npos) << r.err();
    EXPECT_NE(r.err().find(d.says), std::string::npos) << r.err();
    // The whole of stderr must be a single line, so one damage may not set off a string of further
    // complaints.
    EXPECT_EQ(std::count(r.err().begin(), r.err().end(), '\n'), 1) << r.err();
  }
}

}  // namespace
}  // namespace kv::test

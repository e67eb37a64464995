/*
 * Checks how key script text turns into timed keys, and how text that breaks the format is
 * refused. The tests hand literal scripts to parse_key_script. Good scripts are judged by the
 * KeyScript that comes back, often after one_key_each has spread quoted text into single keys; bad
 * ones by the KeyScriptError, whose line and words refusal compares with a table row. The
 * recording tests cover the further lines the same parser reads, such as version, clock and end.
 */
#include "platform/replay/key_script.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace kv {
namespace {

// One script line and what it must give. Quoted text gives several entries in keys, all due at the
// same time_s.
struct LineCase {
  const char* line;
  double time_s;
  std::vector<std::string> keys;
};

TEST(KeyScript, EachLineGivesTheKeysPollKeyReturns) {
  // A # after a time is a key, not a comment, and kp8 gives the plain digit where up gives an
  // extended key. Only the last quote closes a text, so 4 "say "hi"" gives eight keys, two of them
  // quotes.
  const std::vector<LineCase> cases = {
      {"0.5 left", 0.5, {extended_key('K')}},
      {"0.5 right", 0.5, {extended_key('M')}},
      {"1 up", 1.0, {extended_key('H')}},
      {"1 down", 1.0, {extended_key('P')}},
      {"2 space", 2.0, {" "}},
      {"2 enter", 2.0, {"\r"}},
      {"2 backspace", 2.0, {"\b"}},
      {"2 escape", 2.0, {"\x1b"}},
      {"3 kp8", 3.0, {"8"}},
      {"3 kp2", 3.0, {"2"}},
      {"0 q", 0.0, {"q"}},
      {"0 Q", 0.0, {"Q"}},
      {"0 \\", 0.0, {"\\"}},
      {"0 #", 0.0, {"#"}},
      {"0 \"", 0.0, {"\""}},
      {"1.25 \"Ab 1\"", 1.25, {"A", "b", " ", "1"}},
      {"4 \"say \"hi\"\"", 4.0, {"s", "a", "y", " ", "\"", "h", "i", "\""}},
      {"  7.5\t\tn  \r", 7.5, {"n"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<ScriptedKey> keys = one_key_each(parse_key_script(c.line).keys);
    // A fatal check, since the loop below indexes both lists by the same i.
    ASSERT_EQ(keys.size(), c.keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i].time_s, c.time_s);
      EXPECT_EQ(keys[i].key, c.keys[i]);
    }
  }
}

TEST(KeyScript, CommentsAndBlankLinesAreSkippedAndOrderIsKept) {
  // The key at 1 s stands after the one at 3 s and must stay there: the parser keeps the script's
  // order and does not sort by time.
  const auto keys = parse_key_script(
                        "# answer the question, then fire\n"
                        "\n"
                        "0.2 n\r\n"
                        "   \n"
                        "3 space\n"
                        "1 left\n")
                        .keys;
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].key, "n");
  EXPECT_EQ(keys[1].key, " ");
  EXPECT_EQ(keys[1].time_s, 3.0);
  EXPECT_EQ(keys[2].key, extended_key('K'));
}

// A game played slower says so in a comment; any other comment leaves it at full speed.
TEST(KeyScript, ASpeedNoteSaysTheSpeedTheGameWasPlayedAt) {
  // Speeds of 0 and 150, and one that is not a number, fall back to 100 without an error.
  const struct {
    const char* comment;
    int played_at;
  } cases[] = {
      {"# played at 50 % speed", 50},    {"#played at 75 % speed", 75},
      {"# played at 0 % speed", 100},    {"# played at 150 % speed", 100},
      {"# played at half % speed", 100}, {"# played slower", 100},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parse_key_script(std::string(c.comment) + "\n0.2 n\n").played_at, c.played_at)
        << c.comment;
}

// An editor may start a UTF-8 file with a byte order mark; only there is it no key.
TEST(KeyScript, AByteOrderMarkAtTheStartIsLeftOut) {
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows: joined up, the 0 of 0.2 would become part of \xbf.
  const auto keys = parse_key_script(
                        "\xef\xbb\xbf"
                        "0.2 n\n")
                        .keys;
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].key, "n");
  EXPECT_EQ(keys[0].time_s, 0.2);
  EXPECT_THROW(parse_key_script("0.2 n\n\xef\xbb\xbf"
                                "1 n\n"),
               KeyScriptError);
}

// A script that must be refused. The line is counted from 1, and says needs to be only a part of
// the message.
struct BadCase {
  const char* script;
  int line;
  const char* says;
};

// The script is refused at the case's line, with the case's words; the error is given
// back for further checks.
std::string refusal(const BadCase& c) {
  SCOPED_TRACE(c.script);
  try {
    parse_key_script(c.script);
    ADD_FAILURE() << "accepted";
  } catch (const KeyScriptError& e) {
    EXPECT_EQ(e.line, c.line);
    EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    return e.what();
  }
  // Reached only when the script was accepted, which has already failed the test; the empty string
  // tells the caller there is no message to check.
  return {};
}

TEST(KeyScript, AMalformedLineIsReportedWithItsNumber) {
  const std::vector<BadCase> cases = {
      {"1 foo", 1, "unknown key \"foo\""},
      {"1 Left", 1, "unknown key \"Left\""},
      {"# keys\n\n1 a b", 3, "unknown key \"a b\""},
      {"0 n\nx space", 2, "bad time \"x\""},
      {"-1 n", 1, "bad time \"-1\""},
      {"nan n", 1, "bad time \"nan\""},
      {"inf n", 1, "bad time \"inf\""},
      {"1s n", 1, "bad time \"1s\""},
      {"2.5", 1, "a time without a key"},
      {"2.5   ", 1, "a time without a key"},
      {"1 \"open", 1, "closing quote"},
      {"1 \"\"", 1, "empty text"},
      {"1 \"ab\"c", 1, "after the text's closing quote"},
  };
  for (const BadCase& c : cases) {
    const std::string error = refusal(c);
    if (!error.empty()) {
      // refusal compares the error's line field; this checks that the message names the same line.
      EXPECT_NE(error.find("line " + std::to_string(c.line)), std::string::npos) << c.script;
    }
  }
}

TEST(KeyScript, ARecordingsLinesSayWhenEachKeyCameAndHowTheRunEnded) {
  // The version line is built from this build's own settings, because the parser refuses a
  // recording whose pause step differs.
  const std::string version = "version 1 pause-step-ns=" + std::to_string(KESTRAV_PAUSE_STEP_NS) +
                              " cheat-key=" + std::string(1, KESTRAV_CHEAT_KEY);
  const KeyScript script = parse_key_script("# made by kestrav --record\n" + version +
                                            "\n"
                                            "clock 23:59:58.07\n"
                                            "0.100000 @17 n\n"
                                            "2.5 @140 \"ab\"\n"
                                            "clock-skip wait 900 to 7.0000000000000018\n"
                                            "3 @ \n"
                                            "4.25 @150 @\n"
                                            "end 9.5 at wait 4321 frames 512 checksum "
                                            "00ff00ff00ff00ff\n"
                                            "# nothing else\n");
  EXPECT_TRUE(script.has_version);
  // 23 * 3600 + 59 * 60 + 58.07 = 86398.07 seconds since midnight.
  EXPECT_DOUBLE_EQ(*script.start_time_of_day, 86398.07);
  const std::vector<ScriptedKey> keys = one_key_each(script.keys);
  // n, then a and b from the quoted text, then the two @ keys. Both a and b carry read 140, as the
  // check on keys[2] shows for the second.
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[0].key, "n");
  EXPECT_EQ(keys[0].read, 17u);
  EXPECT_EQ(keys[2].key, "b");
  EXPECT_EQ(keys[2].read, 140u);
  EXPECT_EQ(keys[3].key, "@");  // a plain key by time
  EXPECT_FALSE(keys[3].read);
  EXPECT_EQ(keys[4].key, "@");
  EXPECT_EQ(keys[4].read, 150u);
  ASSERT_EQ(script.skips.size(), 1u);
  EXPECT_EQ(script.skips[0].wait, 900u);
  // Compared exactly: the value is two double steps above 7, so a parser that rounded a little
  // would give 7 and fail.
  EXPECT_EQ(script.skips[0].to_s, 7.0000000000000018);  // to the last bit
  ASSERT_TRUE(script.end);
  EXPECT_EQ(script.end->how, RunEnd::How::at_wait);
  EXPECT_EQ(script.end->number, 4321u);
  EXPECT_EQ(script.end->frames, 512u);
  EXPECT_EQ(script.end->checksum, 0x00ff00ff00ff00ffULL);
  // The end line is the ninth of the script, with the comment and version lines counted.
  EXPECT_EQ(script.end->line, 9);
  EXPECT_EQ(parse_key_script("end 1 by game frames 0 checksum 0123456789abcdef").end->how,
            RunEnd::How::by_game);
  EXPECT_EQ(parse_key_script("end 1 at read 3 frames 0 checksum 0123456789abcdef").end->how,
            RunEnd::How::at_read);
}

TEST(KeyScript, ABadRecordingLineIsReportedWithItsNumber) {
  const std::vector<BadCase> cases = {
      {"version 7 pause-step-ns=1 cheat-key=x", 1, "format version 7"},
      {"version 1 pause-step-ns=1 cheat-key=x", 1, "busy-pause step is 1 ns"},
      {"version 1 pause-step-ns=3290", 1, "needs pause-step-ns= and cheat-key="},
      {"version 1 colour=blue", 1, "unknown setting \"colour=blue\""},
      {"clock 25:00:00", 1, "clock: expected HH:MM:SS.hh"},
      {"clock 10:00:00\nclock 11:00:00", 2, "a second clock line"},
      {"1 @0 n", 1, "counted from 1"},
      {"1 @12", 1, "key read @12 without a key"},
      {"clock-skip wait x to 1", 1, "bad wait number \"x\""},
      {"clock-skip wait 3 at 1", 1, "expected clock-skip wait W to TIME"},
      {"end 1 by game frames 2 checksum 12", 1, "bad checksum \"12\""},
      {"end 1 at frame 3 frames 2 checksum 0123456789abcdef", 1, "expected end TIME"},
      {"end 1 by game frames 2 checksum 0123456789abcdef\n\n2 q", 3,
       "nothing but comments may follow the end line"},
      {"1 \xc3\xa9\xc3\xa9", 1, "unknown key \"\xc3\xa9\xc3\xa9\""},
  };
  for (const BadCase& c : cases) refusal(c);
}

TEST(KeyScript, ScriptCharactersAreThePCsCodePageBytes) {
  // The script is UTF-8, where these characters take two or three bytes, yet each must come out as
  // a key of one byte. The first line gives one key and the quoted text three.
  const auto keys =
      one_key_each(parse_key_script("1 \xc3\xa9\n2 \"\xc3\x84 \xe2\x96\x88\"\n").keys);
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].key, "\x82");  // é
  EXPECT_EQ(keys[1].key, "\x8e");  // Ä
  EXPECT_EQ(keys[2].key, " ");
  EXPECT_EQ(keys[3].key, "\xdb");  // █
}

}  // namespace
}  // namespace kv

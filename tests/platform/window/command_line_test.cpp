// What kestrav makes of its command line.
#include "platform/window/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/test_names.h"

namespace kv {
namespace {

using Action = CommandLine::Action;

// A case's name made of its arguments: "--scale 3" is "Scale3".
std::string args_name(const std::vector<std::string_view>& args) {
  // GoogleTest refuses an empty parameter name, so the case without arguments gets words of its
  // own.
  std::string words = args.empty() ? "no arguments" : "";
  // Each argument is followed by a space, so "--scale" and "3" reach test_name as "--scale 3 ".
  // GoogleTest also wants each name once within an instantiation, so two cases there must not come
  // down to the same name.
  for (const std::string_view a : args) words.append(a).append(" ");
  return test::test_name(words);
}

// Filled in by position, so the order of the fields matters: a case writes {} for an option it
// skips and leaves off the rest. An empty optional is itself an expectation, that the parser left
// the option unset, which is not the same as set to false or 0.
struct Case {
  // Views of string literals, which live as long as the program; a view of a temporary string
  // would dangle by the time the test runs.
  std::vector<std::string_view> args;
  Action action;
  std::optional<bool> fullscreen{};
  std::optional<int> scale{};
  std::optional<int> volume{};
  bool mute = false;
  std::optional<bool> whole_multiples{};
};

class CommandLineCases : public ::testing::TestWithParam<Case> {};

// All the fields are compared in each case, so an option that also sets a neighbour's field fails
// here too. The parser's error is printed when the action differs, as it tells why a line was
// refused.
TEST_P(CommandLineCases, SetWhatTheOptionsSay) {
  const Case& c = GetParam();
  const CommandLine got = parse_command_line(c.args);
  EXPECT_EQ(got.action, c.action) << got.error;
  EXPECT_EQ(got.fullscreen, c.fullscreen);
  EXPECT_EQ(got.scale, c.scale);
  EXPECT_EQ(got.volume, c.volume);
  EXPECT_EQ(got.mute, c.mute);
  EXPECT_EQ(got.whole_multiples, c.whole_multiples);
}

// A value may follow its option as the next argument or after "=". The later of two opposing
// options wins: "--fullscreen --window" expects false, not unset. Volume is taken at both its
// ends, 0 and 100, and a closing "--" with nothing after it is no error.
INSTANTIATE_TEST_SUITE_P(
    Valid, CommandLineCases,
    ::testing::Values(
        Case{{}, Action::play}, Case{{"--help"}, Action::help}, Case{{"-h"}, Action::help},
        Case{{"--version"}, Action::version}, Case{{"--fullscreen"}, Action::play, true},
        Case{{"--fullscreen", "--window"}, Action::play, false},
        Case{{"--scale", "3"}, Action::play, {}, 3}, Case{{"--scale=1"}, Action::play, {}, 1},
        Case{{"--volume", "0"}, Action::play, {}, {}, 0},
        Case{{"--volume=100", "--mute"}, Action::play, {}, {}, 100, true},
        Case{{"--whole-multiples"}, Action::play, {}, {}, {}, false, true},
        Case{{"--whole-multiples", "--smooth"}, Action::play, {}, {}, {}, false, false},
        Case{{
                 "--mute",
                 "--scale",
                 "2",
                 "--",
             },
             Action::play,
             {},
             2,
             {},
             true}),
    [](const ::testing::TestParamInfo<Case>& info) { return args_name(info.param.args); });

struct Bad {
  std::vector<std::string_view> args;
  // Looked for as a part of the error, so the rest of the message may be reworded freely.
  std::string_view names;  // what the one-line error must mention
};

class CommandLineFailures : public ::testing::TestWithParam<Bad> {};

TEST_P(CommandLineFailures, SayWhatWasWrongInOneLine) {
  const Bad& c = GetParam();
  const CommandLine got = parse_command_line(c.args);
  // Stops here when the line was accepted, since there is then no error text worth checking.
  ASSERT_EQ(got.action, Action::fail);
  EXPECT_NE(got.error.find(c.names), std::string::npos) << got.error;
  EXPECT_EQ(got.error.find('\n'), std::string::npos) << got.error;
}

// After "--" even "--mute" is a plain argument, and those are refused, as "level5" is. In
// "--volume -1" the dash does not make the value an option: the error quotes "-1". Numbers must be
// whole, so "2x" fails, and 0, 9 and 101 fall outside their ranges. Control bytes are expected
// spelled out, byte 0x1B as a backslash, an x and the digits 1B in capitals.
INSTANTIATE_TEST_SUITE_P(
    Invalid, CommandLineFailures,
    ::testing::Values(Bad{{"--frobnicate"}, "--frobnicate"}, Bad{{"--help=yes"}, "--help"},
                      Bad{{"level5"}, "level5"}, Bad{{"-x"}, "-x"}, Bad{{"--", "--mute"}, "--mute"},
                      Bad{{"--scale"}, "--scale"}, Bad{{"--scale", "0"}, "\"0\""},
                      Bad{{"--scale", "9"}, "\"9\""}, Bad{{"--scale=2x"}, "\"2x\""},
                      Bad{{"--volume", "101"}, "\"101\""}, Bad{{"--volume", "-1"}, "\"-1\""},
                      Bad{{"--volume="}, "--volume"},
                      // Someone's text never reaches the terminal raw.
                      Bad{{"\x1b[2Jwipe"}, "\"\\x1B[2Jwipe\""},
                      Bad{{"--\x1b]0;title\x07"}, "\"--\\x1B]0;title\\x07\""},
                      Bad{{"--volume", "\x1b[31m"}, "not \"\\x1B[31m\""}),
    [](const ::testing::TestParamInfo<Bad>& info) { return args_name(info.param.args); });

TEST(CommandLineRecordings, NameTheFilesAndTheSpeed) {
  const CommandLine c = parse_command_line(
      {"--replay", "game.rec", "--replay-speed=2.5", "--state", "end.json", "--mute"});
  EXPECT_EQ(c.action, Action::play) << c.error;
  EXPECT_EQ(c.replay_path, "game.rec");
  EXPECT_EQ(c.replay_speed, 2.5);
  EXPECT_EQ(c.state_path, "end.json");
  // Parsed on its own, since --record and --replay are refused together; the space in the file
  // name must survive.
  EXPECT_EQ(parse_command_line({"--record=my game.rec"}).record_path, "my game.rec");
}

// Both options replace the usual action, play, with one of their own, and --name goes along with
// --submit.
TEST(CommandLineScores, ListTheTableOrSendTheLastGame) {
  EXPECT_EQ(parse_command_line({"--scores"}).action, Action::scores);
  const CommandLine c = parse_command_line({"--submit", "http://board:8620", "--name=Ann"});
  EXPECT_EQ(c.action, Action::submit) << c.error;
  EXPECT_EQ(c.submit_url, "http://board:8620");
  EXPECT_EQ(c.name, "Ann");
}

// The same failure test run over more lines. The prefix must differ from the other
// instantiations', as it begins the full test name. These cases match whole phrases, because the
// fault lies in how options combine or in an empty value.
INSTANTIATE_TEST_SUITE_P(
    Scores, CommandLineFailures,
    ::testing::Values(Bad{{"--name", "Ann"}, "--name needs --submit"},
                      Bad{{"--submit="}, "--submit needs the board's address"},
                      Bad{{"--submit", "http://b", "--name="}, "--name: an empty name"}),
    [](const ::testing::TestParamInfo<Bad>& info) { return args_name(info.param.args); });

// A speed of 2 is in range, yet refused without a replay to apply it to; 0.05 lies just under the
// lowest speed, 0.1.
INSTANTIATE_TEST_SUITE_P(
    Recordings, CommandLineFailures,
    ::testing::Values(Bad{{"--replay-speed", "2"}, "--replay-speed needs --replay"},
                      Bad{{"--replay", "a", "--replay-speed", "0.05"}, "0.1 to 16, not \"0.05\""},
                      Bad{{"--replay", "a", "--replay-speed", "fast"}, "\"fast\""},
                      Bad{{"--replay", "a", "--record", "b"}, "cannot go together"},
                      Bad{{"--record="}, "--record: empty file name"},
                      Bad{{"--state"}, "--state needs a value"}),
    [](const ::testing::TestParamInfo<Bad>& info) { return args_name(info.param.args); });

// Only the first "=" of "--key=f2=s" ends the option's name; the next one parts f2 from s. A bad
// rule does not fail the command line: the action stays play, the good rules keep their order, and
// each bad one leaves a warning.
TEST(CommandLineKeys, EachKeyRuleIsTakenAndABadOneIsOneWarning) {
  const CommandLine c =
      parse_command_line({"--key", "x=space", "--key=f2=s", "--key", "blue=space", "--key", "a"});
  EXPECT_EQ(c.action, Action::play) << c.error;
  EXPECT_EQ(c.keys, (std::vector<KeyRule>{{false, "x", "space"}, {false, "f2", "s"}}));
  EXPECT_EQ(c.key_warnings,
            (std::vector<std::string>{"--key \"blue=space\": no key named \"blue\" (left out)",
                                      "--key \"a\": not KEY=GAME (left out)"}));
}

TEST(CommandLineSpeed, IsAPercentFromFiftyToAHundred) {
  EXPECT_EQ(parse_command_line({"--speed", "50"}).speed, 50);
  EXPECT_EQ(parse_command_line({"--speed=100"}).speed, 100);
}

// 49 is the first value below the range, and "75%" fails for its trailing sign. A speed of 50 is
// fine alone but not with a replay, and the error points to --replay-speed instead.
INSTANTIATE_TEST_SUITE_P(
    Speeds, CommandLineFailures,
    ::testing::Values(Bad{{"--speed", "49"}, "50 to 100, not \"49\""},
                      Bad{{"--speed", "75%"}, "\"75%\""},
                      Bad{{"--speed", "50", "--replay", "a"}, "--replay-speed"}),
    [](const ::testing::TestParamInfo<Bad>& info) { return args_name(info.param.args); });

// The newline and two spaces before the option pin it to the start of a line, where a mention
// inside another option's text would not count. The list is kept by hand, so a new option is
// checked once it is added here.
TEST(CommandLineHelp, NamesEveryOptionOnItsOwnLine) {
  const std::string help = command_line_help();
  for (const char* option :
       {"--help", "--version", "--fullscreen", "--window", "--scale N", "--volume N", "--mute",
        "--whole-multiples", "--smooth", "--record FILE", "--replay FILE", "--replay-speed X",
        "--state FILE", "--scores", "--submit URL", "--name NAME"})
    EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
}

}  // namespace
}  // namespace kv

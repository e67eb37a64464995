/*
 * Checks how a command line becomes the settings of a headless run, without starting a run.
 * Accepted lines are parsed and their fields compared; refused ones must throw ArgsError with a
 * message that contains a given phrase. Times of day are also tried directly on their own parser,
 * for both good and bad forms.
 */
#include "platform/headless/headless_args.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Taking a vector lets a test write its command line as a braced list. The views point at string
// literals, which outlive the call.
HeadlessArgs parse(std::vector<std::string_view> args) {
  return parse_headless_args(args);
}

TEST(HeadlessArgs, EveryOptionLandsInTheRun) {
  const HeadlessArgs a =
      parse({"--clock", "23:59:58.50", "--keys", "k.txt", "--snap", "0.5:ship.png", "--snap",
             "2:later.png", "--until", "3", "--state", "st.json", "--sound-log", "tones.log",
             "--save-dir", "saves", "--real-time"});
  // That is 86398.5 seconds after midnight.
  EXPECT_DOUBLE_EQ(a.options.start_time_of_day, 23 * 3600 + 59 * 60 + 58.5);
  EXPECT_EQ(a.keys_path, "k.txt");
  // Asserted rather than expected, because the lines below index both entries. A repeated --snap
  // adds a picture, in the order given, where a repeated --until or --state is refused.
  ASSERT_EQ(a.options.snapshots.size(), 2u);
  EXPECT_EQ(a.options.snapshots[0].time_s, 0.5);
  EXPECT_EQ(a.options.snapshots[0].png_path, "ship.png");
  EXPECT_EQ(a.options.snapshots[1].time_s, 2.0);
  EXPECT_EQ(a.options.snapshots[1].png_path, "later.png");
  EXPECT_EQ(a.options.until_s, 3.0);
  EXPECT_EQ(a.state_path, "st.json");
  EXPECT_EQ(a.sound_log_path, "tones.log");
  EXPECT_EQ(a.options.save_dir, "saves");
  EXPECT_TRUE(a.options.real_time);
  EXPECT_FALSE(a.help);
}

TEST(HeadlessArgs, ARunMayLastADayAndRecordOrReplay) {
  // 86400 is the longest run accepted; the refusals below try 86400.5.
  const HeadlessArgs a = parse({"--until", "86400", "--replay", "r.txt", "--record", "again.txt"});
  EXPECT_EQ(a.options.until_s, 86400.0);
  EXPECT_EQ(a.replay_path, "r.txt");
  EXPECT_EQ(a.record_path, "again.txt");
}

TEST(HeadlessArgs, ValuesMayFollowAnEqualsSign) {
  const HeadlessArgs a = parse({"--until=1.5", "--snap=1:C:/x.png", "--clock=00:00:00"});
  EXPECT_EQ(a.options.until_s, 1.5);
  // If no picture was stored, at() throws and the test fails instead of reading past the end.
  EXPECT_EQ(a.options.snapshots.at(0).png_path, "C:/x.png");  // only the first colon splits
  EXPECT_EQ(a.options.start_time_of_day, 0.0);
}

TEST(HeadlessArgs, WithoutOptionsTheRunIsVirtualAtNoonAndEndless) {
  const HeadlessArgs a = parse({});
  EXPECT_EQ(a.options.start_time_of_day, 12 * 3600.0);
  EXPECT_FALSE(a.options.until_s);
  EXPECT_FALSE(a.options.real_time);
  EXPECT_TRUE(a.options.snapshots.empty());
}

TEST(HeadlessArgs, TimeOfDayForms) {
  EXPECT_EQ(parse_time_of_day("00:00:00.00"), 0.0);
  EXPECT_EQ(parse_time_of_day("01:02:03"), 3723.0);
  // 12:34:56 is 12 * 3600 + 34 * 60 + 56 = 45296. Digits after the dot are a decimal fraction, so
  // ".07" adds 0.07 and ".7" adds 0.7, not 0.07.
  EXPECT_DOUBLE_EQ(*parse_time_of_day("12:34:56.07"), 45296.07);
  EXPECT_DOUBLE_EQ(*parse_time_of_day("12:34:56.7"), 45296.7);
  EXPECT_DOUBLE_EQ(*parse_time_of_day("23:59:59.99"), 86399.99);
  // Hours stop at 23, minutes and seconds at 59. Each of the three needs two digits, and a dot
  // must be followed by one or two more.
  for (const char* bad : {"24:00:00", "12:60:00", "12:00:60", "1:00:00", "12:00", "12:00:00.",
                          "12:00:00.123", "12:00:00,50", "-1:00:00", "ab:cd:ef", ""})
    EXPECT_FALSE(parse_time_of_day(bad)) << bad;
}

TEST(HeadlessArgs, BadCommandLinesAreRefusedWithAReason) {
  const std::vector<std::pair<std::vector<std::string_view>, const char*>> cases = {
      {{"--frobnicate"}, "unknown argument \"--frobnicate\""},
      {{"ship.png"}, "unknown argument \"ship.png\""},
      {{"--until"}, "--until needs a value"},
      {{"--until", "soon"}, "--until: bad time \"soon\""},
      {{"--until", "-2"}, "--until: bad time"},
      {{"--until", "1", "--until", "2"}, "--until given twice"},
      {{"--snap", "ship.png"}, "--snap: expected TIME:FILE.png"},
      {{"--snap", "1:"}, "--snap: expected TIME:FILE.png"},
      {{"--snap", "x:ship.png"}, "--snap: bad time \"x\""},
      {{"--clock", "noon"}, "--clock: expected HH:MM:SS.hh"},
      {{"--state", "a", "--state", "b"}, "--state given twice"},
      {{"--keys="}, "--keys: empty file name"},
      {{"--real-time=yes"}, "--real-time takes no value"},
      {{"--autopilot=on"}, "--autopilot takes no value"},
      {{"--until", "86400.5"}, "--until: bad time \"86400.5\" (seconds of the run, 0 to 86400)"},
      {{"--replay", "r.txt", "--keys", "k.txt"}, "--replay and --keys cannot go together"},
      {{"--clock", "10:00:00", "--replay", "r.txt"}, "--replay and --clock cannot go together"},
      {{"--replay", "a", "--replay", "b"}, "--replay given twice"},
  };
  // Each phrase need only be part of the message, so a case can leave out the wording it does not
  // care about.
  for (const auto& [args, says] : cases) {
    SCOPED_TRACE(says);
    try {
      parse(args);
      // Reached when parse() did not throw. It records a failure and lets the remaining cases run;
      // an exception of another type would leave the loop and end the test.
      ADD_FAILURE() << "accepted";
    } catch (const ArgsError& e) {
      EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    }
  }
}

TEST(HeadlessArgs, TheAutopilotPlaysBesideAKeyScript) {
  // The pilot is off unless asked for, and asking for it must not displace the script's own keys
  // or the end time.
  EXPECT_FALSE(parse({}).autopilot);
  const HeadlessArgs a = parse({"--keys", "k.txt", "--autopilot", "--until", "9"});
  EXPECT_TRUE(a.autopilot);
  EXPECT_EQ(a.keys_path, "k.txt");
  EXPECT_EQ(a.options.until_s, 9.0);
}

}  // namespace
}  // namespace kv

// kestrav-headless as tests and replays use it: the real binary, its files and statuses.
#include "tests/support/headless_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/png_read.h"

namespace kv::test {
namespace {

using Colour = std::array<std::uint8_t, 3>;
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kYellow{255, 255, 85};

// The ship as it is built: a five-pixel barrel (columns 13..17) with a dark slit up its
// middle (column 15, rows 0..17) and the wings one row above the bottom.
Colour ship_pixel(int column, int row) {
  if (row == 19) return kYellow;
  if (column == 15 && row <= 17) return kBlack;
  if (column >= 13 && column <= 17) return kYellow;
  return kBlack;
}

// The first frame types the heart's alert before it puts the ship, so the ship is seen
// from about 1.6 s on.
TEST(HeadlessRun, TheShipStandsAtTheBottomLeftOfThePlayScreen) {
  HeadlessRun r;
  r.write("keys.txt", "0.1 n\n");
  ASSERT_EQ(
      r.run({"--keys", "keys.txt", "--until", "3.5", "--snap", "3:ship.png", "--state", "st.json"}),
      0)
      << r.err();
  const auto image = read_png(r.path("ship.png").string());
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 640);
  ASSERT_EQ(image->height, 480);
  int wrong = 0;
  for (int row = 0; row < 21; ++row)
    for (int column = 0; column < 31; ++column)
      if (image->at(column, 440 + row) != ship_pixel(column, row) && ++wrong <= 5)
        ADD_FAILURE() << "ship pixel column " << column << " row " << row;
  EXPECT_EQ(wrong, 0);
  for (int x = 31; x < 40; ++x) EXPECT_EQ(image->at(x, 459), kBlack) << "right of the wings";

  const std::string state = r.read("st.json");
  const std::pair<const char*, double> start_values[] = {
      {"ship_x", 15},     {"ship_y", 460},        {"weapon_type", 6}, {"scroll_speed", 1},
      {"energy", 7},      {"laser_state", -1},    {"level", 0},       {"heart_sway_step", 1},
      {"shots_fired", 0}, {"shots_in_flight", 0}, {"cheat_mode", 0},
  };
  for (const auto& [field, value] : start_values)
    EXPECT_EQ(state_number(state, field), value) << field;
  // 0.7 and two spawns' 0.005: the first enemy is the second spawn.
  EXPECT_FLOAT_EQ(static_cast<float>(state_number(state, "enemy_speed").value_or(0)), 0.71f);
  EXPECT_GT(state_number(state, "frames").value_or(0), 0);
}

TEST(HeadlessRun, QuittingEndsTheRunWithItsOutputsWritten) {
  HeadlessRun r;
  r.write("keys.txt", "0.1 n\n3 q\n");
  ASSERT_EQ(r.run({"--keys", "keys.txt", "--until", "100", "--snap", "50:end.png", "--state",
                   "st.json", "--sound-log", "tones.log"}),
            0)
      << r.err();
  EXPECT_TRUE(r.out().empty());
  EXPECT_TRUE(r.err().empty());
  const std::string state = r.read("st.json");
  EXPECT_NE(state.find("\"last_key\": \"q\""), std::string::npos);
  EXPECT_LT(state_number(state, "frames").value_or(1e9), 1000);  // ended long before 100 s
  const auto end = read_png(r.path("end.png").string());         // still pending: the final screen
  ASSERT_TRUE(end);
  EXPECT_EQ(end->at(15, 459), kYellow);
  EXPECT_TRUE(std::filesystem::exists(r.path("tones.log")));
}

// Tones of a run's sound log that start at or after `from_s`; every line must hold
// "start_s frequency_hz length_s".
int tones_from(const std::string& log_text, double from_s) {
  std::istringstream log(log_text);
  double start = 0, frequency = 0, length = 0;
  int tones = 0;
  while (log >> start >> frequency >> length) {
    EXPECT_GE(length, 0.0);
    if (start >= from_s && frequency > 0) ++tones;
  }
  EXPECT_TRUE(log.eof()) << "a line that is not start_s frequency_hz length_s";
  return tones;
}

TEST(HeadlessRun, AShotSoundsInTheSoundLog) {
  int tones[2] = {0, 0};
  for (int fire = 0; fire < 2; ++fire) {
    HeadlessRun r;
    r.write("keys.txt", fire ? "0.1 n\n3 space\n" : "0.1 n\n");
    ASSERT_EQ(r.run({"--keys", "keys.txt", "--until", "3.5", "--sound-log", "tones.log"}), 0)
        << r.err();
    tones[fire] = tones_from(r.read("tones.log"), 3.0);
  }
  EXPECT_GT(tones[1], tones[0]);
}

TEST(HeadlessRun, ABadKeyScriptLineStopsTheRunBeforeItStarts) {
  HeadlessRun r;
  r.write("keys.txt", "# fire twice\n0.5 space\n0.6 spcae\n");
  EXPECT_EQ(r.run({"--keys", "keys.txt", "--until", "1", "--state", "st.json"}), 2);
  EXPECT_NE(r.err().find("keys.txt: line 3: unknown key \"spcae\""), std::string::npos) << r.err();
  EXPECT_FALSE(std::filesystem::exists(r.path("st.json")));
}

TEST(HeadlessRun, BadCommandLinesGiveTheUsageAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {{"--until"},
                                                       {"--frobnicate"},
                                                       {"--clock", "25:00:00"},
                                                       {"--keys", "missing.txt"},
                                                       {"--snap", "ship.png"}};
  for (const auto& args : cases) {
    SCOPED_TRACE(args.at(0));
    HeadlessRun r;
    EXPECT_EQ(r.run(args), 2);
    EXPECT_NE(r.err().find("kestrav-headless: "), std::string::npos) << r.err();
    EXPECT_TRUE(r.out().empty());
  }
  HeadlessRun r;
  EXPECT_EQ(r.run({"--help"}), 0);
  EXPECT_NE(r.out().find("--snap TIME:FILE.png"), std::string::npos);
}

TEST(HeadlessRun, AnOutputThatCannotBeWrittenFailsTheRun) {
  HeadlessRun r;
  EXPECT_EQ(r.run({"--until", "0.2", "--snap", "0.1:no/dir/x.png", "--state", "st.json"}), 1);
  EXPECT_NE(r.err().find("no/dir/x.png"), std::string::npos) << r.err();
  EXPECT_TRUE(std::filesystem::exists(r.path("st.json")));  // the rest is still written
}

}  // namespace
}  // namespace kv::test

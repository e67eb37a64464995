/*
 * Drives the program's start on a headless machine with keys scripted at set seconds, from the
 * instructions question either straight to play or through the title first. Each test builds a
 * Scenario from its options, runs it to the given end time and then reads the game state, the
 * screen or the sound log. What the screen looked like earlier in a run is checked through PNG
 * snapshots written to the fixture's folder.
 */
#include "core/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/png_read.h"
#include "../support/scenario.h"
#include "../support/screen_reader.h"
#include "core/settings.h"
#include "platform/sound.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The typing tick of the title's letters.
constexpr double kTypingTickHz = 60;

class StartUp : public ::testing::Test {
 protected:
  // The running test's name is part of the folder's name, so two tests of this fixture do not
  // share snapshots.
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() /
        ("kestrav_start_up_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  // Counts the tones that start in the span from `from` up to but not including `to`, so a tone at
  // exactly 1.0 belongs to the span beginning there and not to the one ending there. The frequency
  // is compared exactly.
  static int count_tones(const test::Scenario& sc, double hz, double from = 0, double to = 1e9) {
    int n = 0;
    for (const ToneEvent& t : sc.backend.sound_log())
      n += t.frequency_hz == hz && t.start_s >= from && t.start_s < to ? 1 : 0;
    return n;
  }

  fs::path dir_;
};

HeadlessOptions run_with(std::vector<ScriptedKey> keys, double until) {
  HeadlessOptions o;
  o.keys = std::move(keys);
  o.until_s = until;
  return o;
}

TEST_F(StartUp, TheQuestionIsAskedOnTheTextScreenTheProgramStartsOn) {
  HeadlessOptions o = run_with({}, 1);
  o.snapshots = {{0.5, file("question.png")}};
  test::Scenario sc(o);
  EXPECT_FALSE(sc.run());
  EXPECT_EQ(sc.game.p.screen.mode(), ScreenMode::text);
  EXPECT_EQ(test::row_text(sc.game.p.screen, 1), "Do you need Instructions?[y,n] ==>");
  const auto question = test::read_png(file("question.png"));
  ASSERT_TRUE(question);
  EXPECT_EQ(question->width, 640);
  EXPECT_EQ(question->height, 400);
  // The start values are set before the question.
  const GameState& s = sc.game.s;
  EXPECT_EQ(s.heart_sway_step, 1);
  EXPECT_EQ(s.laser_state, -1);
  EXPECT_EQ(s.energy, 7);
  EXPECT_EQ(s.enemy_speed, 0.7f);
}

TEST_F(StartUp, TheRandomNumbersAreSeededFromTheClockBeforeTheQuestion) {
  // The times are seconds since midnight: 08:00:12.34 is 28812.34 and 23:59:00 is 86340.
  for (const double time_of_day : {8 * 3600.0 + 12.34, 23 * 3600.0 + 59 * 60}) {
    SCOPED_TRACE(time_of_day);
    HeadlessOptions o = run_with({}, 1);
    o.start_time_of_day = time_of_day;
    test::Scenario sc(o);
    EXPECT_FALSE(sc.run());
    // Nothing is drawn while the question waits: the next number is the seed's first.
    Random expected;
    // The seed is narrowed to float here, and the next number drawn must equal the first one of
    // this fresh generator.
    expected.seed_random(static_cast<float>(time_of_day));
    EXPECT_EQ(sc.game.p.random.random_unit(), expected.random_unit());
  }
}

TEST_F(StartUp, AnsweringNoGoesStraightToPlay) {
  HeadlessOptions o = run_with({{0.5, "n"}}, 3);
  // Taken 0.02 s after the key: the picture is already 480 lines high, not the question's 400.
  o.snapshots = {{0.52, file("after.png")}};
  test::Scenario sc(o);
  EXPECT_FALSE(sc.run());
  const auto after = test::read_png(file("after.png"));
  ASSERT_TRUE(after);
  EXPECT_EQ(after->width, 640);
  EXPECT_EQ(after->height, 480);
  EXPECT_EQ(sc.game.p.screen.mode(), ScreenMode::mode12);
  EXPECT_GT(sc.game.frames, 0u);
  // The title's letters tick as they are typed, so no tick at all means the title was skipped.
  EXPECT_EQ(count_tones(sc, kTypingTickHz), 0);
  const GameState& s = sc.game.s;
  EXPECT_EQ(s.cheat_mode, 0);
  EXPECT_EQ(s.colour_step, 0);
  EXPECT_EQ(s.loop_index, 0);
  EXPECT_EQ(s.weapon_type, 6);
  EXPECT_EQ(s.scroll_speed, 1);
}

// A capital Y counts as a wrong key. The snapshot at 0.9 falls between the two keys and must still
// show the 400-line question screen; the run stops at 3 s, while the title is still up.
TEST_F(StartUp, AWrongKeyRingsTheBellAndYesThenRunsTheTitle) {
  HeadlessOptions o = run_with({{0.5, "Y"}, {1.0, "y"}}, 3);
  o.snapshots = {{0.9, file("waiting.png")}};
  test::Scenario sc(o);
  EXPECT_FALSE(sc.run());
  EXPECT_EQ(count_tones(sc, Sound::kBellHz), 1);
  // With the total of one above, this places the only bell within 0.1 s of the wrong key.
  EXPECT_EQ(count_tones(sc, Sound::kBellHz, 0.5, 0.6), 1);
  EXPECT_EQ(count_tones(sc, kTypingTickHz, 0, 1.0), 0);
  EXPECT_GT(count_tones(sc, kTypingTickHz, 1.0), 0);
  const auto waiting = test::read_png(file("waiting.png"));
  ASSERT_TRUE(waiting);
  EXPECT_EQ(waiting->width, 640);
  EXPECT_EQ(waiting->height, 400);
  EXPECT_EQ(sc.game.p.screen.mode(), ScreenMode::mode13);
  EXPECT_EQ(test::row_text(sc.game.p.screen, 7), "           KESTRAVONDEL!");
}

TEST_F(StartUp, TheKeyThatEndsTheTitleBeginsTheGame) {
  test::Scenario sc(run_with({{0.2, "y"}, {3.0, " "}}, 12));
  EXPECT_FALSE(sc.run());
  EXPECT_EQ(sc.game.p.screen.mode(), ScreenMode::mode12);
  EXPECT_GT(sc.game.frames, 0u);
  // The step is 1 after the title, while answering no leaves it at 0.
  EXPECT_EQ(sc.game.s.colour_step, 1);
  EXPECT_EQ(sc.game.s.cheat_mode, 0);
  // The whole title, then play with its first heart's alert.
  EXPECT_EQ(test::row_text(sc.game.p.screen, 1).substr(0, 10), "Energy: 7 ");
}

TEST_F(StartUp, OnlyTheCheatKeyEndingTheTitleTurnsCheatModeOn) {
  struct Case {
    std::string key;
    float cheat_mode;
  };
  const std::string cheat(1, kCheatKey);
  // Shifts the letter to its capital by the fixed distance between the ASCII cases, which relies
  // on kCheatKey being a lower-case letter.
  const std::string upper(1, static_cast<char>(kCheatKey - 'a' + 'A'));
  // Cheat mode is -1 when on and 0 when off. The capital and the q must end the title just as
  // well, since play is expected in all three cases.
  for (const Case& c : {Case{cheat, -1}, Case{upper, 0}, Case{"q", 0}}) {
    SCOPED_TRACE(c.key);
    // Typed while the instruction lines are typed: the pulse's first poll takes it.
    test::Scenario sc(run_with({{0.2, "y"}, {2.0, c.key}, {2.1, "z"}}, 12));
    EXPECT_FALSE(sc.run());
    EXPECT_EQ(sc.game.s.cheat_mode, c.cheat_mode);
    EXPECT_EQ(sc.game.p.screen.mode(), ScreenMode::mode12);
  }
}

}  // namespace
}  // namespace kv

/*
 * Runs the title screen on a headless machine with scripted keys and checks the typed text and its
 * colours, the pulse between red and yellow, and the fade that a key sets off. The fixture's tests
 * go through run_title and then read PNG snapshots, the screen's text, the palette or the game
 * state. Those that need a moment within the pulse first measure its start in a separate run
 * without a key and set their times from that. The TitleFade tests call title_fade directly and
 * compare its steps as numbers.
 */
#include "core/title.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "../support/png_read.h"
#include "../support/scenario.h"
#include "../support/screen_reader.h"
#include "platform/headless/screen_rgb.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using Colour = std::array<std::uint8_t, 3>;

// A palette colour (components 0..63) as a snapshot shows it.
Colour shown(int r, int g, int b) {
  return {component_8bit(static_cast<std::uint8_t>(r)),
          component_8bit(static_cast<std::uint8_t>(g)),
          component_8bit(static_cast<std::uint8_t>(b))};
}

// The colours of the lit pixels of a text row's cells (8x8 in the title's mode).
std::set<Colour> ink_of_row(const test::RgbImage& image, int row, int first_column,
                            int last_column) {
  std::set<Colour> ink;
  // Rows and columns count from 1 and both ends are included: row 7, columns 12 to 24, is y 48..55
  // and x 88..191.
  for (int y = (row - 1) * 8; y < row * 8; ++y) {
    for (int x = (first_column - 1) * 8; x < last_column * 8; ++x) {
      // Black is left out, so a blank row gives an empty set, and a set of one colour means that
      // nothing in the range is lit in another.
      if (image.at(x, y) != Colour{0, 0, 0}) ink.insert(image.at(x, y));
    }
  }
  return ink;
}

class Title : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kestrav_title_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  // When the colour pulse starts: the title typed through to "Press a key to begin!"
  // without a key, as the last tone of that typing tells.
  static double pulse_start() {
    HeadlessOptions o;
    // Without a key the title pulses on, so this limit has to end the run. The last tone marks the
    // start only as long as the pulse itself makes no sound.
    o.until_s = 30;
    test::Scenario sc(o);
    EXPECT_TRUE(sc.ends_program([&] { run_title(sc.game); }));
    return sc.backend.sound_log().back().start_s;
  }

  fs::path dir_;
};

TEST_F(Title, TheTitleIsTypedInRedWithTheInstructionsInGreyAndThePromptInWhite) {
  const double pulse = pulse_start();
  HeadlessOptions o;
  // Just before the pulse the palette still has its starting colours. The key comes a second into
  // the pulse, after the snapshot, and lets run_title return.
  o.snapshots = {{pulse - 0.05, file("typed.png")}};
  o.keys = {{pulse + 1, " "}};
  test::Scenario sc(o);
  run_title(sc.game);
  const auto typed = test::read_png(file("typed.png"));
  ASSERT_TRUE(typed);
  ASSERT_EQ(typed->width, 320);
  ASSERT_EQ(typed->height, 200);
  EXPECT_EQ(ink_of_row(*typed, 7, 12, 24), std::set<Colour>{shown(63, 0, 0)});
  for (int row = 9; row <= 15; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(ink_of_row(*typed, row, 1, 40), std::set<Colour>{shown(42, 42, 42)});
  }
  EXPECT_EQ(ink_of_row(*typed, 19, 9, 29), std::set<Colour>{shown(63, 63, 63)});
}

TEST_F(Title, TheTitleReadsAsTypedInTheTitleMode) {
  HeadlessOptions o;
  o.keys = {{1, " "}};
  test::Scenario sc(o);
  run_title(sc.game);
  const Screen& screen = sc.game.p.screen;
  ASSERT_EQ(screen.mode(), ScreenMode::mode13);
  EXPECT_EQ(test::row_text(screen, 7), "           KESTRAVONDEL!");
  EXPECT_EQ(test::row_text(screen, 9), "Use left and right arrows to move.");
  EXPECT_EQ(test::row_text(screen, 10), "Use the space bar to shoot.");
  EXPECT_EQ(test::row_text(screen, 11), "The \x03's give you 3 more energy.");
  EXPECT_EQ(test::row_text(screen, 12), "Use 'l' to load and 's' to save");
  EXPECT_EQ(test::row_text(screen, 13), "Just press 'q' to quit.");
  EXPECT_EQ(test::row_text(screen, 14), "If you get hit, you lose 1 energy.");
  EXPECT_EQ(test::row_text(screen, 15), "Every 5 levels you go to a bonus level.");
  EXPECT_EQ(test::row_text(screen, 19), "        Press a key to begin!");
}

TEST_F(Title, ThePulseSwingsTheTitleFromRedToYellowAndBack) {
  const double pulse = pulse_start();
  HeadlessOptions o;
  // One level every 1000 pause steps: up in about 0.21 s, down in as long again.
  const double times[] = {pulse + 0.03, pulse + 0.10, pulse + 0.20, pulse + 0.33};
  // The file name is made from the time, so the loop below finds each picture again by formatting
  // the same double.
  for (const double t : times) o.snapshots.push_back({t, file(std::to_string(t) + ".png")});
  o.keys = {{pulse + 1, " "}};
  test::Scenario sc(o);
  run_title(sc.game);
  std::vector<int> greens;
  for (const double t : times) {
    const auto image = test::read_png(file(std::to_string(t) + ".png"));
    ASSERT_TRUE(image);
    const auto ink = ink_of_row(*image, 7, 12, 24);
    ASSERT_EQ(ink.size(), 1u) << t;
    const Colour c = *ink.begin();
    EXPECT_EQ(c[0], 255);
    EXPECT_EQ(c[2], 0);
    greens.push_back(c[1]);
  }
  EXPECT_LT(greens[0], greens[1]);
  EXPECT_LT(greens[1], greens[2]);
  EXPECT_GT(greens[2], greens[3]);
  // The rise covers 63 levels in about 0.21 s, so 0.20 s in is near level 60, clear of the 55
  // asked for here.
  EXPECT_GT(greens[2], component_8bit(55));
}

TEST_F(Title, AKeyTypedWhileTheLinesAreTypedEndsThePulseAtItsFirstLevel) {
  HeadlessOptions o;
  // The key arrives before the pulse begins and has to wait until the pulse looks for it. It is
  // then found at level 0, and the fade starts from there.
  o.keys = {{2.0, "k"}};
  test::Scenario sc(o);
  run_title(sc.game);
  const GameState& s = sc.game.s;
  EXPECT_EQ(s.last_key, "k");
  EXPECT_EQ(s.loop_index, 0);
  EXPECT_EQ(s.colour_step, 1);
  const auto& palette = sc.game.p.screen.palette();
  // Entry 255 ends as the last title step of title_fade(0) does: red 1, green 1, blue 0.
  EXPECT_EQ(palette[255].r, 1);
  EXPECT_EQ(palette[255].g, 1);
  EXPECT_EQ(palette[255].b, 0);
  for (const int a : {15, 7}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(palette[a].r, 1);
    EXPECT_EQ(palette[a].g, 1);
    EXPECT_EQ(palette[a].b, 1);
  }
  EXPECT_EQ(palette[2].r, 1);
  EXPECT_EQ(palette[2].g, 1);
  EXPECT_EQ(palette[2].b, 1);
}

TEST_F(Title, AKeyInEitherHalfOfThePulseEndsItWhereItStands) {
  const double pulse = pulse_start();
  struct Case {
    double after;
    float lowest, highest;
  };
  // Brightening, near the top, and darkening again.
  for (const Case c : {Case{0.1, 20, 40}, Case{0.2, 55, 63}, Case{0.35, 15, 35}}) {
    SCOPED_TRACE(c.after);
    HeadlessOptions o;
    o.keys = {{pulse + c.after, "a"}};
    test::Scenario sc(o);
    run_title(sc.game);
    EXPECT_EQ(sc.game.s.last_key, "a");
    EXPECT_GE(sc.game.s.loop_index, c.lowest);
    EXPECT_LE(sc.game.s.loop_index, c.highest);
    EXPECT_EQ(sc.game.s.colour_step, 1);
  }
}

// Palette values as r + 256 g + 65536 b.
float rgb(float r, float g, float b) {
  // The largest value, 63 in each component, is 4144959. That is below 2^24, so a float holds
  // these sums exactly and the tests can compare with EXPECT_EQ.
  return r + 256 * g + 65536 * b;
}

TEST(TitleFade, FromTheTopLevelTheTitlesGreenFallsFrom62To1) {
  const auto steps = title_fade(63);
  for (int i = 0; i < 63; ++i) {
    SCOPED_TRACE(i);
    const float k = static_cast<float>(63 - i);
    // Green runs one level below red until it reaches 1: step 0 is red 63, green 62; step 61 is
    // red 2, green 1; step 62 is red 1, green 1.
    const float green = i < 62 ? static_cast<float>(62 - i) : 1;
    EXPECT_EQ(steps[i].title, rgb(k, green, 0));
  }
}

TEST(TitleFade, FromLevelZeroTheTitlesGreenStaysAt1) {
  for (const FadeStep& step : title_fade(0)) {
    // The remainder by 256 is the red part. Taking it off leaves green and blue, which must be 1
    // and 0 at each step; red is pinned down only at the last step, below.
    const float red = std::fmod(step.title, 256.0f);
    EXPECT_EQ(step.title - red, rgb(0, 1, 0));
  }
  EXPECT_EQ(title_fade(0).back().title, rgb(1, 1, 0));
}

TEST(TitleFade, TheWhiteTextDimsToOneAndTheGreyLinesStopAtOne) {
  const auto steps = title_fade(40);
  for (int i = 0; i < 63; ++i) {
    SCOPED_TRACE(i);
    // The text starts at 62 although the title's level is 40 here: only the title's own colour
    // depends on the argument. Steps 61 and 62 both give 1.
    const float level = static_cast<float>(i < 62 ? 62 - i : 1);
    EXPECT_EQ(steps[i].white, rgb(level, level, level));
    EXPECT_EQ(steps[i].colour_step, level);
    // Grey runs 30 levels below white, from 32 at step 0 to 1 at step 31. From step 32 on the
    // optional is empty, so it must be tested before it is read.
    if (level > 30) {
      ASSERT_TRUE(steps[i].grey);
      EXPECT_EQ(*steps[i].grey, rgb(level - 30, level - 30, level - 30));
    } else {
      EXPECT_FALSE(steps[i].grey);
    }
  }
  EXPECT_EQ(*steps[31].grey, rgb(1, 1, 1));
}

}  // namespace
}  // namespace kv

/*
 * Checks the two typing effects, reveal_text and announce_text, by what they leave behind on the
 * headless machine: the sound log, the clock, the pixels and the cursor. The base fixture owns the
 * machine and turns its log and its text cells into values that compare directly. A derived
 * fixture asks for a snapshot at a set time, which shows the screen while an effect is still
 * typing; the other tests see only the end state.
 */
#include "screen_text/text_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/screen_rgb.h"
#include "platform/sound.h"
#include "platform/timing.h"
#include "tests/support/png_read.h"
#include "tests/support/scenario.h"
#include "tests/support/screen_reader.h"

namespace kv {
namespace {

using Effect = void (*)(Platform&, std::string_view, float, float, float, float);

// Both effects share this signature, so one loop can put either of them through the same checks.
struct Tone {
  // Equality is exact, which works only because tones() rounds the lengths first.
  double hz, ticks;
  bool operator==(const Tone&) const = default;
};

// GoogleTest uses this to print the tones when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Tone& t) {
  return out << t.hz << " Hz for " << t.ticks << " ticks";
}

// The machine is built with the given options and starts each test in mode 12. The member p refers
// into scenario, so scenario must stay declared before it.
class TextEffects : public ::testing::Test {
 protected:
  explicit TextEffects(HeadlessOptions options = {}) : scenario(std::move(options)) {}
  void SetUp() override { p.screen.set_screen_mode(12); }

  std::vector<Tone> tones() const {
    std::vector<Tone> out;
    for (const ToneEvent& t : scenario.backend.sound_log()) {
      // Lengths become ticks rounded to a tenth, so a computed 0.4999 turns into exactly 0.5 and
      // equals the literal in a test.
      out.push_back({t.frequency_hz, std::round(t.length_s / kTickSeconds * 10) / 10});
    }
    return out;
  }
  // The attributes found in one text cell (8 pixels wide, `height` high).
  std::set<int> cell_attributes(int row, int column, int height = 16) const {
    // Rows and columns count from 1: row 3, column 5 at height 16 covers y 32 to 47 and x 32 to
    // 39. A typed letter normally gives two attributes, background and ink; a blank or a solid
    // block gives one.
    std::set<int> found;
    for (int y = (row - 1) * height; y < row * height; ++y) {
      for (int x = (column - 1) * 8; x < column * 8; ++x) found.insert(p.screen.read_point(x, y));
    }
    return found;
  }
  void paint_cell(int row, int column, float colour, int height = 16) {
    // The box includes both corners, hence the - 1 on the right and bottom edges.
    p.screen.fill_box((column - 1) * 8, (row - 1) * height, column * 8 - 1, row * height - 1,
                      colour);
  }

  test::Scenario scenario;
  Platform& p = scenario.platform;
};

TEST_F(TextEffects, RevealTicksForEveryLetterThenSignalsTheEnd) {
  reveal_text(p, "AB", 100, 3, 1, 7);
  EXPECT_EQ(tones(), (std::vector<Tone>{{60, 0.5}, {60, 0.5}, {150, 1}, {130, 1}}));
}

TEST_F(TextEffects, AnnounceBeepsTwiceForEveryLetterThenSignalsTheEnd) {
  announce_text(p, "AB", 100, 3, 1, 7);
  EXPECT_EQ(tones(), (std::vector<Tone>{
                         {600, 0.5}, {300, 0.1}, {600, 0.5}, {300, 0.1}, {150, 1}, {130, 1}}));
}

TEST_F(TextEffects, TonesSoundOneAfterAnother) {
  for (const Effect effect : {&reveal_text, &announce_text}) {
    // An announcement before each effect also puts the step from one call's closing signal to the
    // next call's first tone into the log.
    announce_text(p, "Hey", 1, 3, 1, 8);
    effect(p, "Hey", 1, 3, 1, 8);
  }
  const auto& log = scenario.backend.sound_log();
  for (std::size_t i = 1; i < log.size(); ++i) {
    // A tone may start up to one timer step before the last one's nominal end, because waits are
    // only as fine as that step.
    EXPECT_GE(log[i].start_s, log[i - 1].start_s + log[i - 1].length_s - Sound::kTimerStepSeconds)
        << "tone " << i;
  }
}

// The field blanks is the number of spaces in text, given by hand.
struct DurationCase {
  const char* text;
  int blanks;
};

TEST_F(TextEffects, ALetterTakesItsDelayAndABlankTwice) {
  // A delay long enough for every letter's sound to end within it: the only other
  // wait is the closing 130 Hz tone waiting for the 150 Hz one (announce's 300 Hz
  // beep also waits for its 600 Hz one).
  constexpr float kDelay = 20000;
  const DurationCase cases[] = {{"", 0}, {"A", 0}, {"A B", 1}, {"  ", 2}, {"Hi there !", 2}};
  for (const DurationCase& c : cases) {
    for (const bool announce : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << '"' << c.text << "\" " << (announce ? "announce" : "reveal"));
      const double n = std::string_view(c.text).size();
      // Each character costs one delay, each blank a second one, and every call 2000 steps more.
      // "A B" takes (3 + 1) * 20000 + 2000 = 82000 steps.
      const double pauses = ((n + c.blanks) * kDelay + 2000) * kPauseStepSeconds;
      const double beep_waits = announce ? n * 0.5 * kTickSeconds : 0.0;
      const double waits = beep_waits + kTickSeconds;
      const double most = pauses + waits;
      // Each wait for a tone may fall short by up to one timer step. There are at most n + 1 of
      // them: one per character in an announcement, and the closing one.
      const double least = most - (n + 1) * Sound::kTimerStepSeconds;

      p.timing.wait_until(p.timing.now() + 0.1);  // the last signal has ended
      const double start = p.timing.now();
      (announce ? announce_text : reveal_text)(p, c.text, kDelay, 5, 1, 7);
      const double took = p.timing.now() - start;
      EXPECT_GE(took, least - 1e-9);
      EXPECT_LE(took, most + 1e-9);
    }
  }
}

TEST_F(TextEffects, AnEmptyRevealStillClosesAndBlanksTheCellAtItsPlace) {
  // Two neighbouring cells are painted to show that exactly one of them is blanked.
  paint_cell(3, 5, 6);
  paint_cell(3, 6, 6);
  reveal_text(p, "", 100, 3, 5, 7);
  EXPECT_EQ(tones(), (std::vector<Tone>{{150, 1}, {130, 1}}));
  EXPECT_EQ(cell_attributes(3, 5), std::set<int>{0});
  EXPECT_EQ(cell_attributes(3, 6), std::set<int>{6});
  EXPECT_EQ(p.screen.cursor().attribute, 15);
}

TEST_F(TextEffects, AnEmptyAnnounceStillCloses) {
  announce_text(p, "", 100, 3, 5, 7);
  EXPECT_EQ(tones(), (std::vector<Tone>{{150, 1}, {130, 1}}));
  EXPECT_EQ(p.screen.cursor().attribute, 15);
}

TEST_F(TextEffects, TheTypedTextStaysInItsColourAndTheBlockIsGone) {
  for (const Effect effect : {&reveal_text, &announce_text}) {
    // Without this the text of the first effect would still stand there and could hide a failure
    // of the second.
    p.screen.clear_screen();
    effect(p, "HELLO", 1, 5, 10, 14);
    EXPECT_EQ(test::row_text(p.screen, 5), std::string(9, ' ') + "HELLO");
    for (int column = 10; column <= 14; ++column) {
      // Both values must occur: 14 for the letter and 0 around it, so no part of the block's
      // colour is left.
      EXPECT_EQ(cell_attributes(5, column), (std::set<int>{0, 14})) << column;
    }
    EXPECT_EQ(cell_attributes(5, 15), std::set<int>{0});
    EXPECT_EQ(p.screen.cursor().attribute, 15);
  }
}

// A reveal ends with a new line, so the cursor goes to row 6, column 1. An announcement leaves it
// right after the text, at column 10 + 5 = 15.
TEST_F(TextEffects, TheCursorEndsBelowARevealAndAfterAnAnnouncement) {
  reveal_text(p, "HELLO", 1, 5, 10, 14);
  EXPECT_EQ(p.screen.cursor().row, 6);
  EXPECT_EQ(p.screen.cursor().column, 1);
  announce_text(p, "HELLO", 1, 5, 10, 14);
  EXPECT_EQ(p.screen.cursor().row, 5);
  EXPECT_EQ(p.screen.cursor().column, 15);
}

// Rounding half up would give row 3 and colour 13, and cutting off the fraction would give column
// 3, so these values tell the three ways apart.
TEST_F(TextEffects, PlaceAndColourAreRoundedHalfToEven) {
  reveal_text(p, "A", 1, 2.5f, 3.5f, 12.5f);  // row 2, column 4, colour 12
  EXPECT_EQ(test::row_text(p.screen, 2), "   A");
  EXPECT_EQ(cell_attributes(2, 4), (std::set<int>{0, 12}));
}

TEST_F(TextEffects, TheTitleModeHasFortyColumnsOfSmallCells) {
  p.screen.set_screen_mode(13);
  // The third letter lands on this painted cell and has to replace its background as well.
  paint_cell(7, 14, 9, 8);
  reveal_text(p, "KESTRAVONDEL!", 1, 7, 12, 255);
  EXPECT_EQ(test::row_text(p.screen, 7), std::string(11, ' ') + "KESTRAVONDEL!");
  for (int column = 12; column <= 24; ++column) {
    if (column == 12 + 12) continue;  // "!" is narrow; the rest fill out their cells
    EXPECT_EQ(cell_attributes(7, column, 8), (std::set<int>{0, 255})) << column;
  }
  EXPECT_EQ(cell_attributes(7, 25, 8), std::set<int>{0});  // where the block stood
  EXPECT_EQ(cell_attributes(8, 12, 8), std::set<int>{0});
}

// The screen while "ABC" is typed with a long delay: letter i is typed at about
// (i - 1) x 0.066 s, so at 0.1 s "AB" stands with the block after it.
class TypingPicture : public TextEffects {
 protected:
  // The options are made before the base class and its machine exist, so options() and png() must
  // be static and use no member.
  TypingPicture() : TextEffects(options()) {}
  // The path is the same for every test of this process, so removing the picture keeps a later
  // test from reading an old one.
  ~TypingPicture() override { std::filesystem::remove(png()); }
  static std::string png() { return test::temp_png("typing"); }
  static HeadlessOptions options() {
    HeadlessOptions o;
    o.snapshots = {{0.1, png()}};
    return o;
  }
  using Colours = std::set<std::array<std::uint8_t, 3>>;
  // The colours seen in one 8x`height` cell of the picture.
  static Colours cell_colours(const test::RgbImage& image, int row, int column, int height) {
    Colours found;
    for (int y = (row - 1) * height; y < row * height; ++y) {
      for (int x = (column - 1) * 8; x < column * 8; ++x) found.insert(image.at(x, y));
    }
    return found;
  }
  static constexpr std::array<std::uint8_t, 3> kBlack = {0, 0, 0};
  // Palette components run from 0 to 63; component_8bit turns 42 into the value the PNG holds.
  static constexpr std::array<std::uint8_t, 3> kGreen = {0, component_8bit(42), 0};
  static constexpr std::array<std::uint8_t, 3> kGrey = {component_8bit(42), component_8bit(42),
                                                        component_8bit(42)};
};

TEST_F(TypingPicture, TheGreenBlockStandsAfterTheTypedLetters) {
  reveal_text(p, "ABC", 20000, 3, 1, 7);
  const auto picture = test::read_png(png());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(cell_colours(*picture, 3, 1, 16), (Colours{kBlack, kGrey}));
  EXPECT_EQ(cell_colours(*picture, 3, 2, 16), (Colours{kBlack, kGrey}));
  // The set holds green alone, so the block fills its whole cell.
  EXPECT_EQ(cell_colours(*picture, 3, 3, 16), Colours{kGreen});
  EXPECT_EQ(cell_colours(*picture, 3, 4, 16), Colours{kBlack});
}

TEST_F(TypingPicture, TheLongerPauseFollowsTheBlankItself) {
  // The leading blank holds the block at column 2 for two delays, past 0.1 s.
  reveal_text(p, " AB", 20000, 3, 1, 7);
  const auto picture = test::read_png(png());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(cell_colours(*picture, 3, 1, 16), Colours{kBlack});
  EXPECT_EQ(cell_colours(*picture, 3, 2, 16), Colours{kGreen});
  EXPECT_EQ(cell_colours(*picture, 3, 3, 16), Colours{kBlack});
}

TEST_F(TypingPicture, TheBlockIsGreenInTheTitleModeToo) {
  // The fixture has already set mode 12; this replaces it before anything is typed, and cells are
  // 8 pixels high from here on.
  p.screen.set_screen_mode(13);
  reveal_text(p, "ABC", 20000, 7, 12, 14);
  const auto picture = test::read_png(png());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(cell_colours(*picture, 7, 14, 8), Colours{kGreen});
  EXPECT_EQ(cell_colours(*picture, 7, 15, 8), Colours{kBlack});
  EXPECT_EQ(cell_colours(*picture, 7, 12, 8).size(), 2u);  // "A" in yellow on black
}

}  // namespace
}  // namespace kv

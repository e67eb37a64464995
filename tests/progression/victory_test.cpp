/*
 * Runs the winning sequence on the headless machine and checks the praise, the farewell, the tune
 * and the final wait for a key. Apart from the last test, they go through win(), which queues the
 * key before the sequence starts, and read the screen or the sound log once the program has ended.
 * The last test queues no key and lets the run's time limit stop the wait.
 */
#include "progression/victory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/progression/progression_fixture.h"

namespace kv {
namespace {

class Victory : public test::Progression {
 protected:
  // Runs the victory with a key pressed while the tune plays; true when it ended the
  // program.
  bool win() {
    g().p.keys.push("a");
    return sc.ends_program([&] { victory_sequence(g()); });
  }
};

TEST_F(Victory, ThePraiseStandsInItsFourColours) {
  ASSERT_TRUE(win());
  struct Line {
    int row;
    const char* text;
    int ink;
  };
  const Line lines[] = {{12, "             Impossible!", 14},
                        {13, "             Unbelivible!", 13},
                        {14, "          You really did it!", 12},
                        {15, "     You actually beat the game!", 11}};
  for (const Line& line : lines) {
    SCOPED_TRACE(line.text);
    EXPECT_EQ(row(line.row), line.text);
    EXPECT_EQ(test::row_ink(screen(), line.row), line.ink);
  }
  EXPECT_EQ(screen().mode(), ScreenMode::mode13);
}

struct Farewell {
  std::string name;
  std::string row18, row19;
};

TEST_F(Victory, TheFarewellNamesAPlayerOfTwoLettersOrMore) {
  // Names of no letter or one get the single-line farewell and leave row 19 empty. The longest
  // name has 23 characters and makes row 18 37 long, which still fits the 40 columns.
  const Farewell cases[] = {
      {"", "  Thank you for playing Orvel's game.", ""},
      {"Q", "  Thank you for playing Orvel's game.", ""},
      {"Ann", "  Thank you, Ann,", "for playing Orvel's game."},
      {"Bartholomew Wintersmith", "  Thank you, Bartholomew Wintersmith,",
       "for playing Orvel's game."},
  };
  for (const Farewell& c : cases) {
    SCOPED_TRACE("name \"" + c.name + "\"");
    // The cases share one screen, so an earlier farewell must not stand in for a missing one.
    g().p.screen.clear_screen();
    s().player_name = c.name;
    ASSERT_TRUE(win());
    EXPECT_EQ(row(18), c.row18);
    EXPECT_EQ(row(19), c.row19);
    EXPECT_EQ(test::row_ink(screen(), 18), 15);
  }
}

TEST_F(Victory, TheTuneIsThreePhrasesInOctavesTwoFourAndThreeThenTheEnding) {
  // The log covers the whole scenario; the tune begins at this index.
  const std::size_t before = sc.backend.sound_log().size();
  ASSERT_TRUE(win());
  std::vector<double> notes;
  std::vector<double> lengths;
  for (std::size_t i = before; i < sc.backend.sound_log().size(); ++i) {
    const ToneEvent& t = sc.backend.sound_log()[i];
    if (t.frequency_hz == 0) continue;
    notes.push_back(t.frequency_hz);
    lengths.push_back(t.length_s);
  }
  std::vector<double> expected;
  // Twelve pitches, three times each, make 36 notes. The second group of four is about four times
  // the first in frequency, two octaves up, and the third about twice.
  for (const double hz : {440, 494, 262, 294, 1760, 1976, 1047, 1175, 880, 988, 523, 587})
    expected.insert(expected.end(), 3, hz);
  for (const double hz : {784, 880, 784}) expected.push_back(hz);
  EXPECT_EQ(notes, expected);
  // 36 notes and the 3 of the ending. This must hold before the loops below index the lengths.
  ASSERT_EQ(lengths.size(), 39u);
  for (std::size_t i = 0; i < 36; ++i) EXPECT_NEAR(lengths[i], 0.21875, 1e-6) << i;
  for (std::size_t i = 36; i < 39; ++i) EXPECT_NEAR(lengths[i], 0.875, 1e-6) << i;
}

TEST_F(Victory, WithoutAKeyTheLastScreenWaits) {
  bool still_waiting = false;
  also = [&](const Screen&) { still_waiting = now() > 60; };
  // The run's end time stops it; the game itself does not end.
  EXPECT_TRUE(sc.ends_program([&] { victory_sequence(g()); }));
  EXPECT_TRUE(still_waiting);
  // ends_program is also true when the game quits by itself, so this is what proves that the time
  // limit ended the run.
  EXPECT_TRUE(sc.backend.reached_until());
}

}  // namespace
}  // namespace kv

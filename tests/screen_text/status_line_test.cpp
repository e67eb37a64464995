/*
 * Checks the status line by drawing it from a hand-set game state and reading row 1 back off the
 * screen. The parameterised fixture takes every example through one test, which compares the row's
 * text and the score that the drawing stores in the state; a separate test looks at the pixels.
 * Both dirty the row and change the text colour first, so the drawing has to set its own place and
 * colour.
 */
#include "screen_text/status_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../support/scenario.h"
#include "../support/screen_reader.h"

namespace kv {
namespace {

// A text row made of fields at their columns, blanks elsewhere, trailing blanks off.
std::string row_of(const std::vector<std::pair<int, std::string>>& fields) {
  // Columns count from 1, so a field at 16 starts at index 15. The expected rows lose their
  // trailing blanks because row_text gives rows without them. With no fields find_last_not_of
  // returns npos, npos + 1 wraps to 0 and the row is empty.
  std::string row(80, ' ');
  for (const auto& [column, text] : fields) row.replace(column - 1, text.size(), text);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// One example: the state before the drawing, the row expected after it and the score left in the
// state. The examples fill it by position, so reordering these fields silently changes what they
// mean.
struct StatusCase {
  std::string name;
  float energy, level_hits, banked_hits, shots_fired, level, cheat_mode, boss_active, boss_energy;
  std::string row;
  float score;
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of the
// struct's bytes.
void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.name;
}

class StatusLine : public ::testing::TestWithParam<StatusCase> {
 protected:
  // Mode 12 is 640x480 in 16 colours, which gives the 80 columns of 8 pixels that row_of assumes.
  void SetUp() override { sc.game.p.screen.set_screen_mode(12); }
  test::Scenario sc;
};

TEST_P(StatusLine, RowOneReadsItsFiveFieldsAtTheirColumns) {
  const StatusCase& c = GetParam();
  GameState& s = sc.game.s;
  s.energy = c.energy;
  s.level_hits = c.level_hits;
  s.banked_hits = c.banked_hits;
  s.shots_fired = c.shots_fired;
  s.level = c.level;
  s.cheat_mode = c.cheat_mode;
  s.boss_active = c.boss_active;
  s.boss_energy = c.boss_energy;
  // Whatever stood on the row before is gone; the cursor and colour do not matter.
  Text& text = sc.game.p.text;
  text.locate_text(1, 1);
  text.print_text(std::string(80, '#'));
  text.set_text_color(4);
  text.locate_text(9, 30);

  draw_status_line(sc.game);

  EXPECT_EQ(test::row_text(sc.game.p.screen, 1), c.row);
  EXPECT_EQ(s.score, c.score);
  EXPECT_EQ(test::row_text(sc.game.p.screen, 2), "");
}

// The score is the percent times (level + 1), less the misses. Three hits of 5 give 60 - 2 = 58.
// At level 1, 2 + 10 hits of 10 give 120 * 2 + 2 = 242, as hits beyond the shots count as negative
// misses. Cheat mode counts no hits, so 5 shots give -5. In the boss stage the row has no score
// field, but the state still gets one.
INSTANTIATE_TEST_SUITE_P(
    Examples, StatusLine,
    ::testing::Values(StatusCase{"ThreeHitsOfFive", 7, 3, 0, 5, 0, 0, 0, 0,
                                 row_of({{1, "Energy: 7"},
                                         {16, "Hits: 3 / 5"},
                                         {35, "Hit percent:  60%"},
                                         {56, "Level: 1"},
                                         {69, "Score:  58"}}),
                                 58},
                      StatusCase{"NoShotsYet", 7, 0, 0, 0, 0, 0, 0, 0,
                                 row_of({{1, "Energy: 7"},
                                         {16, "Hits: 0 / 0"},
                                         {35, "Hit percent:  0%"},
                                         {56, "Level: 1"},
                                         {69, "Score:  0"}}),
                                 0},
                      StatusCase{"FourMisses", 6, 0, 0, 4, 0, 0, 0, 0,
                                 row_of({{1, "Energy: 6"},
                                         {16, "Hits: 0 / 4"},
                                         {35, "Hit percent:  0%"},
                                         {56, "Level: 1"},
                                         {69, "Score: -4"}}),
                                 -4},
                      StatusCase{"CheatModeShowsNoHits", 7, 3, 10, 5, 1, -1, 0, 0,
                                 row_of({{1, "Energy: 7"},
                                         {16, "Hits: 0 / 5"},
                                         {35, "Hit percent: 0%"},
                                         {56, "Level: 2"},
                                         {69, "Score: -5"}}),
                                 -5},
                      StatusCase{"PercentRoundsDown", 7, 2, 0, 3, 0, 0, 0, 0,
                                 row_of({{1, "Energy: 7"},
                                         {16, "Hits: 2 / 3"},
                                         {35, "Hit percent:  66%"},
                                         {56, "Level: 1"},
                                         {69, "Score:  65"}}),
                                 65},
                      StatusCase{"BankedHitsCountAndTheLevelMultiplies", 10, 2, 10, 10, 1, 0, 0, 0,
                                 row_of({{1, "Energy: 10"},
                                         {16, "Hits: 12 / 10"},
                                         {35, "Hit percent:  120%"},
                                         {56, "Level: 2"},
                                         {69, "Score:  242"}}),
                                 242},
                      StatusCase{"BossStageShowsTheBossEnergyInstead", 3, 5, 290, 400, 2, 0, 1, 8,
                                 row_of({{1, "Energy: 3"},
                                         {16, "Hits: 295 / 400"},
                                         {35, "Hit percent:  73%"},
                                         {56, "Boss energy: 8"}}),
                                 3 * 73 - 105}),
    [](const auto& info) { return info.param.name; });

TEST(StatusLineColour, TheRowIsWrittenInWhiteOnBlack) {
  test::Scenario sc;
  sc.game.p.screen.set_screen_mode(12);
  // Colour 2 under the whole row gives away any pixel that the drawing leaves untouched.
  sc.game.p.screen.fill_box(0, 0, 639, 15, 2);
  sc.game.p.text.set_text_color(4);
  draw_status_line(sc.game);
  int white = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int a = sc.game.p.screen.pixel(x, y);
      // ASSERT ends the test at the first wrong pixel; EXPECT could report up to 10240 of them.
      ASSERT_TRUE(a == 0 || a == 15) << x << "," << y << " is " << a;
      white += a == 15;
    }
  }
  // A row left entirely black would get through the loop, so some white is required too.
  EXPECT_GT(white, 0);
  EXPECT_EQ(sc.game.p.text.cursor().attribute, 15);
}

}  // namespace
}  // namespace kv

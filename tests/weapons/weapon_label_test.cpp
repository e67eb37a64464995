#include "weapons/weapon_label.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/scenario.h"
#include "../support/screen_reader.h"

namespace kv {
namespace {

class WeaponLabel : public ::testing::Test {
 protected:
  // Rows 1 and 2 full of marks, so that every blanked cell shows.
  void SetUp() override {
    sc.game.p.screen.set_screen_mode(12);
    Text& text = sc.game.p.text;
    text.locate_text(1, 1);
    text.print_text(std::string(80, 'X'));
    text.print_text(std::string(80, 'Y'));
  }
  std::string row(int r) const { return test::row_text(sc.game.p.screen, r); }

  test::Scenario sc;
};

TEST_F(WeaponLabel, ShortLabelBlanksRowOneAroundItUpToColumn79) {
  sc.game.s.weapon_type = 0;
  show_weapon_label(sc.game);
  EXPECT_EQ(row(1), std::string(30, ' ') + "Weapon type: FLAT L" + std::string(30, ' ') + "X");
  EXPECT_EQ(row(2), std::string(80, 'Y'));
  EXPECT_EQ(sc.game.p.text.cursor().row, 2);
  EXPECT_EQ(sc.game.p.text.cursor().column, 1);
}

TEST_F(WeaponLabel, LongLabelsPutTheirTrailingBlanksOnRowTwo) {
  struct Case {
    float type;
    std::string name;
  };
  for (const Case& c : {Case{5, "SMOKE MISSLE"}, Case{6, "LASERS"}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    sc.game.s.weapon_type = c.type;
    show_weapon_label(sc.game);
    // The label and its own blanks fill columns 31..72; 73..80 keep what was there.
    const std::string label = "Weapon type: " + c.name;
    EXPECT_EQ(row(1), std::string(30, ' ') + label + std::string(42 - label.size(), ' ') +
                          std::string(8, 'X'));
    EXPECT_EQ(row(2), std::string(30, ' ') + std::string(50, 'Y'));
    EXPECT_EQ(sc.game.p.text.cursor().row, 3);
    EXPECT_EQ(sc.game.p.text.cursor().column, 1);
  }
}

// The short labels carry no blanks of their own: the 30 blanks after them end at
// column 77 to 79, and what lies beyond keeps its marks.
TEST_F(WeaponLabel, EveryShortTypeHasItsNameAndNoBlankOfItsOwn) {
  const char* names[] = {"FLAT L", "DIAG L", "EMP B", "FIL B", "CIRC"};
  for (int type = 0; type <= 4; ++type) {
    SCOPED_TRACE(names[type]);
    SetUp();
    sc.game.s.weapon_type = static_cast<float>(type);
    show_weapon_label(sc.game);
    const std::string label = std::string("Weapon type: ") + names[type];
    EXPECT_EQ(row(1), std::string(30, ' ') + label + std::string(30, ' ') +
                          std::string(20 - label.size(), 'X'));
    EXPECT_EQ(row(2), std::string(80, 'Y'));
  }
}

}  // namespace
}  // namespace kv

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

TEST_F(WeaponLabel, EveryTypeHasItsName) {
  const char* names[] = {"FLAT L", "DIAG L", "EMP B", "FIL B", "CIRC", "SMOKE MISSLE", "LASERS"};
  for (int type = 0; type <= 6; ++type) {
    SetUp();
    sc.game.s.weapon_type = static_cast<float>(type);
    show_weapon_label(sc.game);
    EXPECT_EQ(row(1).substr(30, 13 + std::string(names[type]).size()),
              std::string("Weapon type: ") + names[type]);
  }
}

}  // namespace
}  // namespace kv

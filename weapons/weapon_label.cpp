#include "weapons/weapon_label.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "enemy/enemy_ship.h"
#include "platform/rounding.h"

namespace kv {
namespace {

// The labels of the seven weapon types; the last two carry trailing blanks that
// wipe what stood after them.
constexpr std::array<std::string_view, 7> kLabels = {
    "Weapon type: FLAT L",
    "Weapon type: DIAG L",
    "Weapon type: EMP B",
    "Weapon type: FIL B",
    "Weapon type: CIRC",
    "Weapon type: SMOKE MISSLE                 ",
    "Weapon type: LASERS                       ",
};

}  // namespace

void show_weapon_label(Game& g) {
  Text& text = g.p.text;
  const std::string blanks(30, ' ');
  clamp_and_retry(g, [&] { return text.locate_text(1, 1); });
  text.print_text(blanks);
  const int type = round_even(g.s.weapon_type);
  if (type >= 0 && type < static_cast<int>(kLabels.size())) text.print_text(kLabels[type]);
  text.print_line(blanks);
}

int weapon_digit(const Game& g) {
  constexpr float kLastType = 6.0f;
  return std::clamp(round_even(g.s.weapon_type), 0, static_cast<int>(kLastType)) + 1;
}

}  // namespace kv

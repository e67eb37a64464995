/*
 * Redraws text row 1 from the game state and works out the score on the way, so the stored score
 * is as fresh as the last call. Cheat mode zeroes the hits and percent before both the display and
 * the score use them.
 */
#include "screen_text/status_line.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "enemy/enemy_ship.h"

namespace kv {
namespace {

// Prints the items one after another at the cursor, each fitted on its own, and ends
// the line.
void print_items(Text& text, std::initializer_list<std::string_view> items) {
  for (const std::string_view item : items) text.print_text(item);
  text.print_line("");
}

void locate(Game& g, float row, float column) {
  clamp_and_retry(g, [&] { return g.p.text.locate_text(row, column); });
}

}  // namespace

void draw_status_line(Game& g) {
  GameState& s = g.s;
  Text& text = g.p.text;
  clamp_and_retry(g, [&] { return text.set_text_color(15); });

  const float hits = s.level_hits + s.banked_hits;
  float percent = 0;
  std::string percent_text = " 0";
  // Under one hit or one shot the percent stays 0, which also avoids dividing by zero.
  if (!(hits < 1 || s.shots_fired < 1)) {
    percent = std::floor(hits * 100 / s.shots_fired);
    percent_text = number_text(percent);
  }
  float shown_hits = hits;
  if (s.cheat_mode == -1) {
    shown_hits = 0;
    percent = 0;
    percent_text = "0";
  }

  locate(g, 1, 1);
  // Wipes leftovers of longer numbers; print_line ends the row, so the cursor must be set again.
  text.print_line(std::string(80, ' '));
  locate(g, 1, 1);
  print_items(text, {"Energy:", number_item(s.energy)});
  locate(g, 1, 16);
  print_items(text, {"Hits:", number_item(shown_hits), "/", number_item(s.shots_fired)});
  locate(g, 1, 35);
  print_items(text, {"Hit percent: ", percent_text, "%"});

  // At level 0, 7 hits of 10 shots give 1 * 70 - 3 = 67; in cheat mode, 0 - 10 = -10. Set before
  // the boss branch returns, so it is updated there too.
  s.score = (s.level + 1) * percent - (s.shots_fired - shown_hits);

  locate(g, 1, 56);
  if (s.boss_active == 1) {
    print_items(text, {"Boss energy:", number_item(s.boss_energy)});
    return;
  }
  print_items(text, {"Level:", number_item(s.level + 1)});
  locate(g, 1, 69);
  print_items(text, {"Score: ", number_text(s.score)});
}

}  // namespace kv

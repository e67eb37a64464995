#include "progression/enemy_transmission.h"

#include <array>
#include <string_view>

#include "screen_text/text_effects.h"

namespace kv {
namespace {

struct BlankLine {
  float row;
  std::string_view text;
};

// Printed in black over the message rows: only the cells they cover are blanked, so
// the typed message (row 3, columns 2 to 22) goes with the trailing blank of row 3.
constexpr std::array<BlankLine, 3> kBlanking = {{
    {2, "Incoming transmission from enemy..."},
    {3, "Hey! You're cheating! "},
    {4, "End of transmission."},
}};

}  // namespace

void enemy_transmission(Game& g, float fire) {
  GameState& s = g.s;
  Screen& screen = g.p.screen;
  Text& text = g.p.text;
  // Before the first beam this blanks only the top-left pixel.
  screen.draw_line(s.beam_x1, s.beam_y1, s.beam_x2, s.beam_y2, 0);
  if (fire == 0) return;

  s.beam_x1 = s.enemy_x + 4.0f;
  s.beam_y1 = s.enemy_y + 10.0f;
  s.beam_x2 = s.ship_x + 1.0f;
  s.beam_y2 = s.ship_y;
  screen.draw_line(s.beam_x1, s.beam_y1, s.beam_x2, s.beam_y2, 8);
  g.p.timing.wait_seconds(0.5f);
  announce_text(g.p, "Hey! You're cheating!", 1, 3, 2, 8);
  text.set_text_color(0);
  g.p.timing.wait_seconds(0.5f);
  for (const BlankLine& line : kBlanking) {
    text.locate_text(line.row, 1);
    text.print_line(line.text);
  }
  // The text colour stays black for whatever prints next without choosing its own.
}

}  // namespace kv

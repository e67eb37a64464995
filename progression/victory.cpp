#include "progression/victory.h"

#include <array>
#include <string>
#include <string_view>

#include "enemy/enemy_ship.h"
#include "platform/program_end.h"

namespace kv {
namespace {

struct PraiseLine {
  float colour, row, column;
  std::string_view text;
};

constexpr std::array<PraiseLine, 4> kPraise = {{
    {14, 12, 10, "    Impossible!"},
    {13, 13, 10, "    Unbelivible!"},
    {12, 14, 11, "You really did it!"},
    {11, 15, 6, "You actually beat the game!"},
}};

// Twelve eighth notes, A A A B B B C C C D D D, in the octave put before them.
constexpr std::string_view kPhrase = "MFL8AAABBBCCCDDD";
constexpr std::string_view kEnding = "L2GAG";

// The farewell names the player when a name of two or more characters is known.
std::string name_part(const std::string& name) {
  if (name.size() > 1) return ", " + name + ", ";
  return " ";
}

}  // namespace

void victory_sequence(Game& g) {
  GameState& s = g.s;
  Screen& screen = g.p.screen;
  Text& text = g.p.text;
  screen.clear_screen();
  clamp_and_retry(g, [&] { return screen.set_screen_mode(13); });
  for (const PraiseLine& line : kPraise) {
    clamp_and_retry(g, [&] { return text.set_text_color(line.colour); });
    clamp_and_retry(g, [&] { return text.locate_text(line.row, line.column); });
    text.print_line(line.text);
  }

  s.player_name = name_part(s.player_name);
  clamp_and_retry(g, [&] { return text.set_text_color(15); });
  clamp_and_retry(g, [&] { return text.locate_text(18, 3); });
  text.print_text("Thank you");
  text.print_text(s.player_name);
  text.print_line("for playing Orvel's game.");

  for (const std::string_view octave : {"O2", "O4", "O3"}) {
    g.p.sound.play_music(std::string(octave) + std::string(kPhrase));
  }
  g.p.sound.play_music(kEnding);
  g.p.keyboard.wait_key();
  throw ProgramEnd{EndReason::victory};
}

}  // namespace kv

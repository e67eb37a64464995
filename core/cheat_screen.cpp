#include "core/cheat_screen.h"

#include <array>
#include <string_view>

#include "core/settings.h"

namespace kv {
namespace {

// One row of the list: the key, printed in its own print zone so that every
// description starts in column 15, and the text in pieces printed one after another.
struct CheatRow {
  std::string_view key;
  std::array<std::string_view, 3> pieces;
};

// "\x03" is the heart of the character set.
constexpr std::array<CheatRow, 19> kRows = {{
    {{}, {"Cheating mode activated!"}},
    {{}, {"Cheat keys are as follows:"}},
    {{}, {}},
    {"z", {"Zap enemy"}},
    {"n", {"New enemy"}},
    {"b", {"Bonus level"}},
    {"e", {"End of game boss"}},
    {"h", {"Hurt yourself"}},
    {"k", {"Kill yourself"}},
    {"+", {"Go to the next level"}},
    {"-", {"Force the ", "\x03", " to fall"}},
    {"i", {"Increse diffuculty"}},
    {kCheatKeyText, {"Get the DEATHRAY!"}},
    {"a", {"Get the Always-Hit Laser"}},
    {{}, {}},
    {{}, {"For the following, use the keys on the numpad and make sure numlock is on"}},
    {{}, {}},
    {"Up", {"Move up"}},
    {"Down", {"Move down"}},
}};

void print_row(Text& text, const CheatRow& row) {
  if (!row.key.empty()) text.print_zone(row.key);
  std::size_t last = 0;
  while (last + 1 < row.pieces.size() && !row.pieces[last + 1].empty()) ++last;
  for (std::size_t i = 0; i < last; ++i) text.print_text(row.pieces[i]);
  text.print_line(row.pieces[last]);
}

}  // namespace

void cheat_screen(Game& g) {
  g.p.screen.set_screen_mode(12);  // white text
  g.p.screen.clear_screen();
  for (const CheatRow& row : kRows) print_row(g.p.text, row);
  g.p.keyboard.wait_key();  // any key goes on to play, and does nothing else
}

}  // namespace kv

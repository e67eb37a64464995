/*
 * Reads the screen as a player would, matching cells against the current mode's glyphs and looking
 * for non-zero pixels.
 */
#include "tools/pilot/screen_words.h"

#include <algorithm>

#include "platform/text_grid.h"

namespace kv {
namespace {

bool cell_shows(const Screen& screen, int row, int column, unsigned char code) {
  const std::uint8_t* glyph = glyph_rows(screen.mode(), code);
  for (int y = 0; y < cell_height(screen.mode()); ++y)
    if (cell_row_bits(screen, row, column, y) != glyph[y]) return false;
  return true;
}

}  // namespace

bool shows_text(const Screen& screen, int row, int column, std::string_view text, int misses) {
  const int last = column + static_cast<int>(text.size()) - 1;
  // Text that would run off the grid is refused before any cell is read.
  if (row < 1 || row > text_rows(screen.mode()) || column < 1 || last > text_columns(screen.mode()))
    return false;
  int wrong = 0;
  // Stops at the first mismatch beyond the allowance: with `misses` 3, the fourth wrong cell ends
  // the scan.
  for (std::size_t i = 0; i < text.size() && wrong <= misses; ++i) {
    const int c = column + static_cast<int>(i);
    if (!cell_shows(screen, row, c, static_cast<unsigned char>(text[i]))) ++wrong;
  }
  return wrong <= misses;
}

bool rows_lit(const Screen& screen, int top, int bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, screen.height() - 1);
  if (top > bottom) return false;
  const std::uint8_t* first = screen.pixels() + static_cast<std::size_t>(top) * screen.width();
  // One past the last row's end: at width 640, rows 0 to 14 span bytes 0 to 9599.
  const std::uint8_t* end = screen.pixels() + static_cast<std::size_t>(bottom + 1) * screen.width();
  return std::any_of(first, end, [](std::uint8_t a) { return a != 0; });
}

}  // namespace kv

/*
 * Reads text back from the screen's pixels: the row bits of a cell are packed into a string and
 * looked up in an index built from the glyphs of the current mode. read_cell does the matching,
 * and row_text joins its answers, taken through cell_char, into a line.
 */
#include "platform/screen_reader.h"

#include <string_view>
#include <unordered_map>

#include "platform/text_grid.h"

namespace kv {

namespace {

using GlyphIndex = std::unordered_map<std::string, char>;

// Glyph rows -> code. Where several codes share a look (the blank one above all),
// printable ASCII wins, then the lowest code.
GlyphIndex make_index(ScreenMode mode) {
  GlyphIndex index;
  const auto h = static_cast<std::size_t>(cell_height(mode));
  auto add = [&](int code) {
    const auto* rows =
        reinterpret_cast<const char*>(glyph_rows(mode, static_cast<unsigned char>(code)));
    index.emplace(std::string(rows, h), static_cast<char>(code));
  };
  // emplace keeps the first code stored for a look, so this pass must come before the full one.
  for (int code = 32; code < 127; ++code) add(code);
  for (int code = 0; code < 256; ++code) add(code);
  return index;
}

// Both indexes are built once, at the first call that gets here, and kept for later lookups.
const GlyphIndex& index_for(ScreenMode mode) {
  static const GlyphIndex tall = make_index(ScreenMode::mode12);
  static const GlyphIndex small = make_index(ScreenMode::mode13);
  return mode == ScreenMode::mode13 ? small : tall;
}

}  // namespace

std::optional<char> read_cell(const Screen& screen, int row, int column) {
  // Rows and columns count from 1. Outside the grid the answer is '\0', which cell_char passes on;
  // only an unknown look becomes '?'.
  if (row < 1 || row > text_rows(screen.mode()) || column < 1 ||
      column > text_columns(screen.mode()))
    return '\0';
  const int h = cell_height(screen.mode());
  std::string cell(static_cast<std::size_t>(h), '\0');
  bool lit = false;
  for (int y = 0; y < h; ++y) {
    cell[static_cast<std::size_t>(y)] = static_cast<char>(cell_row_bits(screen, row, column, y));
    lit = lit || cell[static_cast<std::size_t>(y)] != 0;
  }
  if (!lit) return ' ';  // most cells are blank: no need to look them up
  const GlyphIndex& index = index_for(screen.mode());
  const auto it = index.find(cell);
  if (it == index.end()) return std::nullopt;
  return it->second;
}

char cell_char(const Screen& screen, int row, int column) {
  return read_cell(screen, row, column).value_or('?');
}

std::string row_text(const Screen& screen, int row) {
  if (row < 1 || row > text_rows(screen.mode())) return {};
  std::string text;
  for (int c = 1; c <= text_columns(screen.mode()); ++c) text += cell_char(screen, row, c);
  // In a blank row nothing is found, and npos + 1 wraps to 0, so the whole text goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace kv

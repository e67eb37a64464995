#pragma once

#include <cstdint>

#include "fonts/cp437_glyphs.h"
#include "platform/display.h"

namespace kv {

// The character grid of a mode: 80x30 cells of 8x16 in mode 12, 40x25 of 8x8 in
// mode 13, 80x25 of 8x16 on the start text screen.
constexpr int kCellWidth = 8;
inline int cell_height(ScreenMode mode) {
  return mode == ScreenMode::mode13 ? 8 : 16;
}
inline int text_columns(ScreenMode mode) {
  return mode == ScreenMode::mode13 ? 40 : 80;
}
inline int text_rows(ScreenMode mode) {
  return mode == ScreenMode::mode12 ? 30 : 25;
}

// The pixel rows of a code page 437 character in the mode's font, one byte per
// row with bit 7 the leftmost pixel; cell_height(mode) rows.
inline const std::uint8_t* glyph_rows(ScreenMode mode, unsigned char code) {
  return mode == ScreenMode::mode13 ? kGlyphs8x8[code].data() : kGlyphs8x16[code].data();
}

// One pixel row of a text cell read back as a glyph row: bit 7 the leftmost pixel, set
// wherever any attribute but 0 is painted. `y` counts from the cell's top (0 to
// cell_height - 1); the cell lies on the grid.
inline std::uint8_t cell_row_bits(const Screen& screen, int row, int column, int y) {
  const int x0 = (column - 1) * kCellWidth;
  const int y0 = (row - 1) * cell_height(screen.mode());
  const std::uint8_t* line =
      screen.pixels() + static_cast<std::size_t>(y0 + y) * screen.width() + x0;
  unsigned bits = 0;
  for (int x = 0; x < kCellWidth; ++x) bits = bits << 1 | (line[x] != 0 ? 1u : 0u);
  return static_cast<std::uint8_t>(bits);
}

}  // namespace kv

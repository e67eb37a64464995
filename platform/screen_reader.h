#pragma once

#include <optional>
#include <string>

#include "platform/display.h"

namespace kv {

// Reads text back from the pixels, cell by cell, by matching each cell against the
// mode's code page 437 font: any non-zero attribute counts as ink, 0 as background.
// A cell that matches no glyph reads as '?'. Rows and columns are 1-based, as for
// locate_text.

// The character in one cell ('\0' outside the grid).
char cell_char(const Screen& screen, int row, int column);
// The same, but nothing for a cell that matches no glyph (something drawn over it).
std::optional<char> read_cell(const Screen& screen, int row, int column);
// The characters of a whole text row, with the blanks at its end left off
// ("" for a row outside the grid).
std::string row_text(const Screen& screen, int row);

}  // namespace kv

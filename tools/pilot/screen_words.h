#pragma once

#include <string_view>

#include "platform/display.h"

namespace kv {

// True when the text cells from (row, column) on show `text`: each cell lit exactly
// where the character's glyph has ink, in any colour. Up to `misses` cells may show
// something else (a shot drawn across them). Rows and columns count from 1.
bool shows_text(const Screen& screen, int row, int column, std::string_view text, int misses = 0);

// True when any pixel of the pixel rows top..bottom is lit.
bool rows_lit(const Screen& screen, int top, int bottom);

}  // namespace kv

/*
 * Prints text into the screen's pixels cell by cell; the cursor and its attribute live in the
 * Screen, not here. The print methods feed put_char and put_blanks, which paint the cells, note
 * each character with the Screen and move the cursor on. Wrapping and scrolling are put off until
 * more output comes, so the cursor may rest one past the last column or row.
 */
#include "platform/text.h"

#include <algorithm>

#include "platform/rounding.h"
#include "platform/text_grid.h"

namespace kv {

namespace {

constexpr int kZoneWidth = 14;

}  // namespace

int Text::columns() const {
  return text_columns(screen_.mode());
}
int Text::rows() const {
  return text_rows(screen_.mode());
}

Status Text::locate_text(float row, float column) {
  const std::optional<int> r = round_even_checked(row), c = round_even_checked(column);
  if (!r || !c || *r < 1 || *r > rows() || *c < 1 || *c > columns()) return Status::refused;
  screen_.cursor().row = *r;
  screen_.cursor().column = *c;
  return Status::ok;
}

Status Text::set_text_color(float attribute) {
  const std::optional<int> a = round_even_checked(attribute);
  if (!a || *a < 0 || *a > screen_.highest_attribute()) return Status::refused;
  screen_.cursor().attribute = *a;
  return Status::ok;
}

// Output that has gone below the last row brings the picture up one text row, the
// way a console scrolls, and carries on on the last row.
void Text::keep_on_screen() {
  TextCursor& cur = screen_.cursor();
  if (cur.row <= rows()) return;
  const int lines = cur.row - rows();
  // With 25 rows of 16 pixels, a cursor on row 26 scrolls the picture by 16 pixels and lands on
  // row 25.
  screen_.scroll_up(lines >= rows() ? screen_.height() : lines * cell_height(screen_.mode()));
  cur.row = rows();
}

void Text::new_line() {
  // A scroll still owed is done first, so the cursor ends at most one row below the last.
  keep_on_screen();
  TextCursor& cur = screen_.cursor();
  ++cur.row;
  cur.column = 1;
}

void Text::put_char(unsigned char code) {
  TextCursor& cur = screen_.cursor();
  if (cur.column > columns()) {
    ++cur.row;
    cur.column = 1;
  }
  keep_on_screen();
  const ScreenMode mode = screen_.mode();
  const int h = cell_height(mode);
  const int x0 = (cur.column - 1) * kCellWidth, y0 = (cur.row - 1) * h;
  screen_.paint_glyph(x0, y0, glyph_rows(mode, code), h, static_cast<std::uint8_t>(cur.attribute));
  screen_.note_printed(cur.row, cur.column, code);
  ++cur.column;
}

std::size_t Text::put_blanks(std::size_t count) {
  TextCursor& cur = screen_.cursor();
  if (cur.column > columns() || cur.row > rows()) return 0;
  const ScreenMode mode = screen_.mode();
  const int h = cell_height(mode);
  const std::uint8_t* glyph = glyph_rows(mode, ' ');
  if (std::any_of(glyph, glyph + h, [](std::uint8_t bits) { return bits != 0; })) return 0;
  const std::size_t n = std::min(count, static_cast<std::size_t>(columns() - cur.column + 1));
  screen_.paint_blank((cur.column - 1) * kCellWidth, (cur.row - 1) * h,
                      static_cast<int>(n) * kCellWidth, h);
  for (std::size_t i = 0; i < n; ++i)
    screen_.note_printed(cur.row, cur.column + static_cast<int>(i), ' ');
  cur.column += static_cast<int>(n);
  return n;
}

void Text::print_text(std::string_view text) {
  const TextCursor& cur = screen_.cursor();
  // From column 70 of 80, 11 cells are left: a text of 12 bytes starts on a new line instead of
  // being split.
  const int left = columns() - (cur.column - 1);
  if (cur.column != 1 && static_cast<long long>(text.size()) > left) new_line();
  for (std::size_t i = 0; i < text.size();) {
    // A run of blanks (the status line's clearing row) is painted in one piece.
    const std::size_t blanks = std::min(text.find_first_not_of(' ', i), text.size()) - i;
    // While a wrap or scroll is owed, put_blanks answers 0; put_char then makes that move with one
    // blank, and the next pass takes up the rest of the run.
    const std::size_t done = blanks > 1 ? put_blanks(blanks) : 0;
    if (done > 0) {
      i += done;
    } else {
      put_char(static_cast<unsigned char>(text[i++]));
    }
  }
}

void Text::print_line(std::string_view text) {
  print_text(text);
  new_line();
}

void Text::print_zone(std::string_view text) {
  print_text(text);
  const int used = screen_.cursor().column - 1;
  // With 20 of 80 columns used, 8 blanks lead to column 29; with 60 used, the next zone would not
  // fit whole, so a new line starts.
  const int blanks = kZoneWidth - used % kZoneWidth;
  if (columns() - used >= blanks + kZoneWidth) {
    for (int i = 0; i < blanks; ++i) put_char(' ');
  } else {
    new_line();
  }
}

}  // namespace kv

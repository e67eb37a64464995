#pragma once

#include <string>
#include <string_view>

#include "platform/display.h"

namespace kv {

// The character grid laid over the screen: 80x30 cells of 8x16 in mode 12, 40x25 of
// 8x8 in mode 13, 80x25 of 8x16 on the start text screen. Strings are bytes of code
// page 437. Each printed character repaints its whole cell.
//
// A row filled to its last column leaves the cursor one past it (column
// columns() + 1); the next character then goes to column 1 of the next row. Output
// below the last row scrolls the picture up one text row, like a console; a cursor
// moved just below the last row (row rows() + 1, after a print_line there) scrolls
// only when something more is printed.
class Text {
 public:
  explicit Text(Screen& screen) : screen_(screen) {}

  int columns() const;
  int rows() const;
  // Where the next character goes.
  const TextCursor& cursor() const { return screen_.cursor(); }

  Status locate_text(float row, float column);
  Status set_text_color(float attribute);
  void print_text(std::string_view text);
  void print_line(std::string_view text);
  void print_zone(std::string_view text);

 private:
  void keep_on_screen();
  void new_line();
  void put_char(unsigned char code);
  // Up to `count` blank characters at once where they fit on the cursor's row without
  // a move to the next; answers how many (0: put them one by one).
  std::size_t put_blanks(std::size_t count);

  Screen& screen_;
};

// A number as the machine prints it: one sign position (blank or '-') and the
// digits, at most 7 significant, no leading zero before a decimal point.
std::string number_text(float value);
// The same followed by one blank: a number printed as an item of its own.
std::string number_item(float value);

}  // namespace kv

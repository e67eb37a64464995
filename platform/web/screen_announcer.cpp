#include "platform/web/screen_announcer.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/cp437.h"
#include "platform/screen_reader.h"
#include "platform/text_grid.h"

namespace kv {

namespace {

// The code page's three characters that show nothing.
bool blank(unsigned char c) {
  return c == 0 || c == ' ' || c == 255;
}

// The character a player reads in a cell, nothing for a blank: the one the game printed
// there, unless the cell now shows a blank (drawn over in black); where it printed
// nothing, what the pixels show, if that is a character and no picture of one.
std::optional<unsigned char> cell_character(const Screen& screen, int row, int column) {
  const std::optional<char> read = read_cell(screen, row, column);
  const std::optional<unsigned char> printed = screen.printed(row, column);
  if (printed) {
    if (blank(*printed) || (read && blank(static_cast<unsigned char>(*read)))) return std::nullopt;
    return printed;
  }
  if (!read || static_cast<unsigned char>(*read) < 32 || blank(static_cast<unsigned char>(*read)))
    return std::nullopt;
  return static_cast<unsigned char>(*read);
}

// A row's words, blanks run together; "" when there is no word (two letters side by
// side) on it.
std::string read_row(const Screen& screen, int row) {
  std::string text;
  bool word = false;
  bool letter_before = false;
  for (int c = 1; c <= text_columns(screen.mode()); ++c) {
    const std::optional<unsigned char> code = cell_character(screen, row, c);
    if (!code) {
      if (!text.empty() && text.back() != ' ') text += ' ';
      letter_before = false;
      continue;
    }
    const bool letter = std::isalpha(*code) != 0;
    word = word || (letter && letter_before);
    letter_before = letter;
    text += cp437_to_utf8(static_cast<char>(*code));
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return word ? text : std::string();
}

}  // namespace

std::string ScreenAnnouncer::changes(const Screen& screen, int first_row) {
  const int rows = text_rows(screen.mode());
  if (screen.mode() != mode_ || heard_.size() != static_cast<std::size_t>(rows)) {
    heard_.assign(static_cast<std::size_t>(rows), std::string());
    mode_ = screen.mode();
  }
  std::string said;
  for (int row = std::max(first_row, 1); row <= rows; ++row) {
    std::string words = read_row(screen, row);
    std::string& heard = heard_[static_cast<std::size_t>(row - 1)];
    if (words == heard) continue;
    heard = std::move(words);
    if (heard.empty()) continue;
    if (!said.empty()) said += '\n';
    said += heard;
  }
  return said;
}

}  // namespace kv

#include "platform/web/screen_announcer.h"

#include <algorithm>
#include <cctype>

#include "platform/cp437.h"
#include "platform/screen_reader.h"
#include "platform/text_grid.h"

namespace kv {

namespace {

struct RowWords {
  std::string text;      // the row's words, blanks run together
  bool covered = false;  // a cell beside a character could not be read
};

RowWords read_row(const Screen& screen, int row) {
  RowWords out;
  const int columns = text_columns(screen.mode());
  std::vector<std::optional<char>> cells;
  for (int c = 1; c <= columns; ++c) cells.push_back(read_cell(screen, row, c));
  const auto shown = [&](int c) {
    return c >= 0 && c < columns && cells[c] && *cells[c] != ' ' &&
           static_cast<unsigned char>(*cells[c]) >= 32;
  };
  for (int c = 0; c < columns; ++c) {
    const bool blank = !shown(c);
    if (!cells[c] && (shown(c - 1) || shown(c + 1))) out.covered = true;
    if (blank && (out.text.empty() || out.text.back() == ' ')) continue;
    out.text += blank ? std::string(" ") : cp437_to_utf8(*cells[c]);
  }
  if (!out.text.empty() && out.text.back() == ' ') out.text.pop_back();
  // A word is two letters side by side.
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  const bool word = std::adjacent_find(out.text.begin(), out.text.end(), [&](char a, char b) {
                      return letter(a) && letter(b);
                    }) != out.text.end();
  if (!word) out = {};
  return out;
}

}  // namespace

std::optional<std::string> ScreenAnnouncer::changes(const Screen& screen, int first_row,
                                                    bool as_they_are) {
  const int rows = text_rows(screen.mode());
  if (screen.mode() != mode_ || heard_.size() != static_cast<std::size_t>(rows)) {
    heard_.assign(static_cast<std::size_t>(rows), std::string());
    mode_ = screen.mode();
  }
  std::vector<std::string> now(heard_);
  std::string said;
  for (int row = std::max(first_row, 1); row <= rows; ++row) {
    const RowWords words = read_row(screen, row);
    std::string& heard = now[static_cast<std::size_t>(row - 1)];
    if (words.text == heard) continue;
    if (words.covered && !as_they_are) return std::nullopt;
    heard = words.text;
    if (words.text.empty()) continue;
    if (!said.empty()) said += '\n';
    said += words.text;
  }
  heard_ = std::move(now);
  return said;
}

}  // namespace kv

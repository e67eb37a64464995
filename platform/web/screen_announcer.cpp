#include "platform/web/screen_announcer.h"

#include <algorithm>
#include <cctype>

#include "platform/cp437.h"
#include "platform/screen_reader.h"
#include "platform/text_grid.h"

namespace kv {

namespace {

// A row as words: what is no character becomes a blank, blanks run together.
std::string readable(const std::string& row) {
  std::string out;
  for (const char c : row) {
    const bool blank = c == ' ' || c == '?' || static_cast<unsigned char>(c) < 32;
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? std::string(" ") : cp437_to_utf8(c);
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  // A word is two letters side by side.
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  const bool word = std::adjacent_find(out.begin(), out.end(), [&](char a, char b) {
                      return letter(a) && letter(b);
                    }) != out.end();
  return word ? out : std::string();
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
    std::string text = readable(row_text(screen, row));
    std::string& heard = heard_[static_cast<std::size_t>(row - 1)];
    if (text == heard) continue;
    heard = text;
    if (text.empty()) continue;
    if (!said.empty()) said += '\n';
    said += text;
  }
  return said;
}

}  // namespace kv

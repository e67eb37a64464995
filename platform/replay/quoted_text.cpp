#include "platform/replay/quoted_text.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/cp437.h"

namespace kv {

namespace {

constexpr int kLongestQuote = 40;  // characters

// Characters that show nothing, or turn the text around them (the bidirectional
// controls): printed as they are, a quoted "\xEF\xBB\xBF0.5" would read as "0.5".
constexpr std::pair<char32_t, char32_t> kInvisible[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool shown_as_it_is(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
  for (const auto& [first, last] : kInvisible)
    if (c >= first && c <= last) return false;
  return true;
}

void append_escaped_byte(std::string& out, char byte) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<std::uint8_t>(byte));
  out += buf;
}

// How a text is escaped: the double quote escaped where it is `quoted`, backslashes
// where `escape_backslash` (a Windows path keeps its own), `longest` characters at most.
struct Escaping {
  bool quoted;
  bool escape_backslash;
  int longest;
};

// Appends the characters of `text`, escaped, what cannot be shown as \xNN; returns
// where it stopped.
std::size_t append_escaped(std::string& out, std::string_view text, Escaping how) {
  std::size_t at = 0;
  for (int shown = 0; at < text.size() && shown < how.longest; ++shown) {
    const std::size_t start = at;
    const std::optional<char32_t> c = next_code_point(text, at);
    if (c && ((how.quoted && *c == '"') || (how.escape_backslash && *c == '\\'))) {
      out += '\\';
      out += static_cast<char>(*c);
    } else if (c && shown_as_it_is(*c)) {
      out += text.substr(start, at - start);  // printable: as it is
    } else {
      for (std::size_t i = start; i < at; ++i) append_escaped_byte(out, text[i]);
    }
  }
  return at;
}

std::string in_quotes(std::string_view text, Escaping how) {
  std::string out = "\"";
  const std::size_t shown = append_escaped(out, text, how);
  return out + (shown < text.size() ? "\"..." : "\"");
}

constexpr int kWhole = std::numeric_limits<int>::max();

}  // namespace

std::string quoted_text(std::string_view text) {
  return in_quotes(text, {true, true, kLongestQuote});
}

std::string quoted_path(std::string_view path) {
  return in_quotes(path, {true, false, kWhole});
}

std::string printable_text(std::string_view text) {
  std::string out;
  append_escaped(out, text, {false, true, kWhole});
  return out;
}

}  // namespace kv

#include "platform/replay/quoted_text.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/cp437.h"

namespace kv {

namespace {

constexpr int kLongestQuote = 40;  // characters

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
    } else if (c && ((*c >= 0x20 && *c < 0x7F) || *c >= 0xA0)) {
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

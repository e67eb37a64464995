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

// Appends the characters of `text`, escaped, up to `longest` of them (and
// the double quote too where `quoted`); returns where it stopped.
std::size_t append_escaped(std::string& out, std::string_view text, bool quoted, int longest) {
  std::size_t at = 0;
  for (int shown = 0; at < text.size() && shown < longest; ++shown) {
    const std::size_t start = at;
    const std::optional<char32_t> c = next_code_point(text, at);
    if (c && ((quoted && *c == '"') || *c == '\\')) {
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

}  // namespace

std::string quoted_text(std::string_view text) {
  std::string out = "\"";
  const std::size_t shown = append_escaped(out, text, true, kLongestQuote);
  return out + (shown < text.size() ? "\"..." : "\"");
}

std::string printable_text(std::string_view text) {
  std::string out;
  append_escaped(out, text, false, std::numeric_limits<int>::max());
  return out;
}

}  // namespace kv

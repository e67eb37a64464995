#include "platform/replay/quoted_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/cp437.h"

namespace kv {

namespace {

constexpr int kLongestQuote = 40;  // characters

void append_escaped_byte(std::string& out, char byte) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<std::uint8_t>(byte));
  out += buf;
}

// `text` in double quotes: quotes (and backslashes when `escape_backslash`) escaped,
// what cannot be shown as \xNN, cut off with "..." after `longest` characters (never
// when negative).
std::string quoted(std::string_view text, bool escape_backslash, int longest) {
  std::string out = "\"";
  int shown = 0;
  for (std::size_t at = 0; at < text.size(); ++shown) {
    if (shown == longest) {
      out += "\"...";
      return out;
    }
    const std::size_t start = at;
    const std::optional<char32_t> c = next_code_point(text, at);
    if (c && (*c == '"' || (escape_backslash && *c == '\\'))) {
      out += '\\';
      out += static_cast<char>(*c);
    } else if (c && ((*c >= 0x20 && *c < 0x7F) || *c >= 0xA0)) {
      out += text.substr(start, at - start);  // printable: as it is
    } else {
      for (std::size_t i = start; i < at; ++i) append_escaped_byte(out, text[i]);
    }
  }
  return out + "\"";
}

}  // namespace

std::string quoted_text(std::string_view text) {
  return quoted(text, true, kLongestQuote);
}

std::string quoted_path(std::string_view path) {
  return quoted(path, false, -1);
}

}  // namespace kv

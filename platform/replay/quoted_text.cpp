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

}  // namespace

std::string quoted_text(std::string_view text) {
  std::string out = "\"";
  int shown = 0;
  for (std::size_t at = 0; at < text.size(); ++shown) {
    if (shown == kLongestQuote) {
      out += "\"...";
      return out;
    }
    const std::size_t start = at;
    const std::optional<char32_t> c = next_code_point(text, at);
    if (c && (*c == '"' || *c == '\\')) {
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

}  // namespace kv

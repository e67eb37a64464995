/*
 * Writes bytes as one quoted text and reads such a text back to the same bytes. The reader accepts
 * more than the writer produces: upper-case hex digits, and unprintable bytes standing unescaped.
 */
#include "platform/replay/escaped_bytes.h"

namespace kv {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string escaped_bytes(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    // Plain char may be signed; a negative value would spoil the range test and the table index
    // below.
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (code >= 32 && code < 127) {
      out += c;
    } else {
      out += "\\x";
      out += kHexDigits[code >> 4];
      out += kHexDigits[code & 15];
    }
  }
  return out + "\"";
}

std::optional<std::string> unescaped_bytes(std::string_view text, std::size_t& used) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t at = 1; at < text.size();) {
    const char c = text[at];
    if (c == '"') {
      // Counts both quotes, so "ab" takes 4. On failure `used` is left untouched.
      used = at + 1;
      return out;
    }
    if (c != '\\') {
      out += c;
      ++at;
      continue;
    }
    if (at + 1 < text.size() && (text[at + 1] == '"' || text[at + 1] == '\\')) {
      out += text[at + 1];
      at += 2;
      continue;
    }
    // A hex escape needs all four characters: \xe9 is read as 14 * 16 + 9 = 233.
    if (at + 3 >= text.size() || text[at + 1] != 'x') return std::nullopt;
    const int high = hex_value(text[at + 2]);
    const int low = hex_value(text[at + 3]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    at += 4;
  }
  return std::nullopt;
}

}  // namespace kv

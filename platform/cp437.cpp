/*
 * Translates between UTF-8 and code page 437 by way of Unicode code points. Typed text is decoded
 * one character at a time and looked up in the table kCp437Unicode; the way back reads the same
 * table by index and encodes the result.
 */
#include "platform/cp437.h"

#include <cstdint>

#include "fonts/cp437_unicode.h"

namespace kv {

// The caller must make sure that `at` is below text.size(), as the lead byte is read unchecked.
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(text[at++]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (int i = 0; i < extra; ++i) {
    // The byte that breaks a sequence is not consumed, so the next call reads it as a lead byte.
    if (at >= text.size() || (static_cast<std::uint8_t>(text[at]) & 0xC0) != 0x80)
      return std::nullopt;
    cp = (cp << 6) | (static_cast<std::uint8_t>(text[at++]) & 0x3F);
  }
  // A longer form than the character needs, a UTF-16 surrogate, or past Unicode's end.
  constexpr char32_t kShortestOf[] = {0, 0x80, 0x800, 0x10000};
  // For example, C0 80 decodes to 0, which is below the 0x80 that two bytes must reach.
  if (cp < kShortestOf[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
    return std::nullopt;
  return cp;
}

std::string_view without_byte_order_mark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

std::optional<char> cp437_code(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<char>(c);
  for (std::size_t code = 0x80; code < kCp437Unicode.size(); ++code)
    if (kCp437Unicode[code] == c) return static_cast<char>(code);
  return std::nullopt;
}

std::string utf8_to_cp437(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> cp = next_code_point(utf8, at);
    // Skipping cannot loop forever, because next_code_point has taken at least the lead byte.
    if (!cp) continue;
    if (const std::optional<char> code = cp437_code(*cp)) out += *code;
  }
  return out;
}

std::string cp437_to_utf8(char code) {
  const char32_t cp = kCp437Unicode[static_cast<std::uint8_t>(code)];
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace kv

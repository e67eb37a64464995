/*
 * Walks the UTF-8 text one code point at a time and appends at most one byte for each. Printable
 * ASCII passes unchanged; the rest is looked up in the table from code 0x80 on, so low control
 * codes are not searched.
 */
#include "platform/sdl/cp437.h"

#include <cstdint>

#include "fonts/cp437_unicode.h"

namespace kv {

namespace {

// Decodes one UTF-8 character at `at`, moving past it; U+FFFD for a broken sequence.
char32_t next_code_point(std::string_view s, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(s[at++]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    // Two bytes: C3 A9 gives 3 from the lead, then (3 << 6) | 0x29 = 0xE9, which is é.
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed: the next call reads it as a lead.
    if (at >= s.size() || (static_cast<std::uint8_t>(s[at]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<std::uint8_t>(s[at++]) & 0x3F);
  }
  return cp;
}

}  // namespace

std::string utf8_to_cp437(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t cp = next_code_point(utf8, at);
    if (cp >= 0x20 && cp < 0x7F) {
      out += static_cast<char>(cp);
      continue;
    }
    for (std::size_t code = 0x80; code < kCp437Unicode.size(); ++code) {
      if (kCp437Unicode[code] == cp) {
        out += static_cast<char>(code);
        break;
      }
    }
  }
  return out;
}

}  // namespace kv

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The PC's character set, code page 437, against the UTF-8 text of today's machines:
// typed text and key scripts arrive as UTF-8 and reach the game as code page bytes.

// One UTF-8 character of `text` at `at`, moving `at` past it; nothing for a broken
// sequence, an overlong form or a surrogate (`at` then past the bytes it took).
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& at);

// `text` without the UTF-8 byte order mark an editor may have put at its start.
std::string_view without_byte_order_mark(std::string_view text);

// The code page byte of a character that can be typed: printable ASCII as itself, and
// the characters of codes 128..255. Nothing for any other character.
std::optional<char> cp437_code(char32_t c);

// Typed text as the PC's character set has it: each UTF-8 character becomes its code
// page 437 byte; characters the set does not have are dropped.
std::string utf8_to_cp437(std::string_view utf8);

// A code page byte as UTF-8 text: the character the PC shows for it.
std::string cp437_to_utf8(char code);

}  // namespace kv

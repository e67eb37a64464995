/*
 * Checks a name one code point at a time and returns the first problem met, or an empty string.
 */
#include "scores/player_name.h"

#include "platform/cp437.h"

namespace kv {

std::string player_name_problem(std::string_view name) {
  if (name.empty()) return "a name is needed (?name=NAME)";
  std::size_t characters = 0;
  bool only_blanks = true;
  for (std::size_t at = 0; at < name.size();) {
    const std::optional<char32_t> c = next_code_point(name, at);
    if (!c) return "the name is not UTF-8 text";
    // 0x7f to 0x9f are refused, 0xa0 passes; U+2028 and U+2029 would break a line.
    if (*c < 0x20 || (*c >= 0x7f && *c < 0xa0) || *c == 0x2028 || *c == 0x2029)
      return "the name holds a control character";
    if (*c != ' ') only_blanks = false;
    ++characters;
  }
  if (only_blanks) return "the name is only blanks";
  // Counts code points, not bytes: 32 two-byte letters pass.
  if (characters > kLongestPlayerName)
    return "the name is longer than " + std::to_string(kLongestPlayerName) + " characters";
  return {};
}

}  // namespace kv

/*
 * Helpers that trim, join and strictly parse settings text; a trimmed view still points into the
 * caller's characters.
 */
#include "platform/window/setting_values.h"

#include <charconv>

namespace kv {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::string joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const std::string_view p : parts) out.append(p);
  return out;
}

std::optional<int> whole_number(std::string_view text, int lo, int hi) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // For 1 to 8, "8" passes, "8x" stops before the end, "9" is out of range and empty text is an
  // error.
  if (error != std::errc{} || end != text.data() + text.size() || n < lo || n > hi)
    return std::nullopt;
  return n;
}

}  // namespace kv

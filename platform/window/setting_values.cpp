#include "platform/window/setting_values.h"

#include <charconv>

namespace kv {

std::optional<int> whole_number(std::string_view text, int lo, int hi) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc{} || end != text.data() + text.size() || n < lo || n > hi)
    return std::nullopt;
  return n;
}

}  // namespace kv

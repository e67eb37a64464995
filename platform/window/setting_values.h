#pragma once

#include <optional>
#include <string_view>

namespace kv {

// The ranges of the window's settings, on the command line and in the settings file.
inline constexpr int kLargestScale = 8;
inline constexpr int kLoudest = 100;

// The whole number `text` spells, when it is one from lo to hi and nothing else.
std::optional<int> whole_number(std::string_view text, int lo, int hi);

}  // namespace kv

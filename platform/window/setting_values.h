#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The ranges of the window's settings, on the command line and in the settings file.
inline constexpr int kLargestScale = 8;
inline constexpr int kLoudest = 100;
// The game's speed, in percent of its own: slower for players who need more time.
inline constexpr int kSlowest = 50;
inline constexpr int kFullSpeed = 100;

// The text without the blanks and tabs around it (and a line's carriage return).
std::string_view trimmed(std::string_view text);

// The parts one after the other: the settings' messages and lines are made with it, in
// one call each rather than a chain of concatenations.
std::string joined(std::initializer_list<std::string_view> parts);

// The whole number `text` spells, when it is one from lo to hi and nothing else.
std::optional<int> whole_number(std::string_view text, int lo, int hi);

}  // namespace kv

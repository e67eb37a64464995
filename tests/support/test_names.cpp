/*
 * Turns free text and times of day into names that GoogleTest accepts, using only letters, digits
 * and an underscore.
 */
#include "tests/support/test_names.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace kv::test {

std::string test_name(std::string_view words) {
  std::string name;
  bool word_start = true;
  for (const char c : words) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\'') continue;  // "someone's" is one word
    // Other characters are dropped and start a new word: "high-score list" becomes
    // "HighScoreList".
    if (!std::isalnum(u)) {
      word_start = true;
      continue;
    }
    name += word_start ? static_cast<char>(std::toupper(u)) : c;
    word_start = false;
  }
  return name.empty() ? "Nothing" : name;
}

std::string time_of_day_name(double seconds) {
  // For example, 45296.5 seconds gives At123456_5; whole seconds get no suffix.
  const auto whole = static_cast<long>(std::floor(seconds));
  char name[32];
  std::snprintf(name, sizeof name, "At%02ld%02ld%02ld", whole / 3600, whole / 60 % 60, whole % 60);
  const auto tenths = static_cast<long>(std::lround((seconds - static_cast<double>(whole)) * 10));
  return tenths == 0 ? name : name + ("_" + std::to_string(tenths));
}

}  // namespace kv::test

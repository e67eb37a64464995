#include "platform/replay/not_loaded_words.h"

#include <array>
#include <utility>

namespace kv {

namespace {

// A write's failure never comes from a load, so it has no word.
constexpr std::array<std::pair<SaveFileStatus, std::string_view>, 5> kWords = {{
    {SaveFileStatus::missing, "missing"},
    {SaveFileStatus::not_a_file, "not-a-file"},
    {SaveFileStatus::too_long, "too-long"},
    {SaveFileStatus::unreadable, "unreadable"},
    {SaveFileStatus::bad_name, "bad-name"},
}};

}  // namespace

std::string_view not_loaded_word(SaveFileStatus why) {
  for (const auto& [status, word] : kWords)
    if (status == why) return word;
  return "unreadable";
}

std::optional<SaveFileStatus> not_loaded_reason(std::string_view word) {
  for (const auto& [status, known] : kWords)
    if (known == word) return status;
  return std::nullopt;
}

}  // namespace kv

/*
 * Turns a playing speed into a fixed phrase and reads it back, both directions built on the same
 * two text pieces so that they agree.
 */
#include "platform/replay/played_speed.h"

#include <charconv>

namespace kv {

namespace {

constexpr std::string_view kBefore = "played at ";
constexpr std::string_view kAfter = " % speed";

}  // namespace

std::string speed_note(int percent) {
  return std::string(kBefore) + std::to_string(percent) + std::string(kAfter);
}

std::optional<int> noted_speed(std::string_view comment) {
  while (!comment.empty() && comment.front() == ' ') comment.remove_prefix(1);
  if (!comment.starts_with(kBefore) || !comment.ends_with(kAfter)) return std::nullopt;
  const std::string_view digits =
      comment.substr(kBefore.size(), comment.size() - kBefore.size() - kAfter.size());
  int percent = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), percent);
  // The whole middle must be one number from 1 to 100: "50x" stops short of the end, "0" and "150"
  // are out of range.
  if (error != std::errc{} || end != digits.data() + digits.size() || percent < 1 || percent > 100)
    return std::nullopt;
  return percent;
}

}  // namespace kv

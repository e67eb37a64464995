#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// "HH:MM:SS.hh" (the hundredths may be left out) as seconds since midnight.
std::optional<double> parse_time_of_day(std::string_view text);

// Seconds since midnight as "HH:MM:SS.hh", cut to the hundredth below.
std::string time_of_day_text(double seconds);

}  // namespace kv

#pragma once

#include <ctime>
#include <string>

namespace kv {

// The machine's local time now, in seconds since midnight (with the part of the
// current second): where a game on the real clock starts its day.
double local_time_of_day();

// The local date and time of `t` as "YYYYMMDD-HHMMSS", for file names.
std::string local_time_stamp(std::time_t t);

}  // namespace kv

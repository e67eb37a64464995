/*
 * Reads the system clock and breaks it into local calendar fields, giving either the seconds since
 * midnight or a file name stamp.
 */
#include "platform/window/local_time.h"

#include <chrono>

namespace kv {

namespace {
std::tm local(std::time_t t) {
  std::tm out{};
#ifdef _WIN32
  localtime_s(&out, &t);
#else
  localtime_r(&t, &out);
#endif
  return out;
}
}  // namespace

double local_time_of_day() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  const std::tm l = local(t);
  // Calendar fields hold whole seconds only, so the fraction is added back: 01:02:03.25 gives
  // 3723.25.
  const auto since_second = now - std::chrono::system_clock::from_time_t(t);
  return (l.tm_hour * 60 + l.tm_min) * 60 + l.tm_sec +
         std::chrono::duration<double>(since_second).count();
}

std::string local_time_stamp(std::time_t t) {
  const std::tm l = local(t);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &l);
  return text;
}

}  // namespace kv

/*
 * Converts between clock text and seconds since midnight, strictly when reading and forgivingly
 * when writing: malformed text gives nothing, while odd numbers still give a valid time.
 */
#include "platform/clock/time_of_day.h"

#include <cmath>
#include <cstdio>

namespace kv {

namespace {

std::optional<int> parse_digits(std::string_view text, std::size_t min_len, std::size_t max_len) {
  if (text.size() < min_len || text.size() > max_len) return std::nullopt;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

std::optional<double> parse_time_of_day(std::string_view text) {
  // The length is tested first, so the two separators can be indexed.
  if (text.size() < 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto h = parse_digits(text.substr(0, 2), 2, 2);
  const auto m = parse_digits(text.substr(3, 2), 2, 2);
  const auto s = parse_digits(text.substr(6, 2), 2, 2);
  if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
  double hundredths = 0.0;
  if (text.size() > 8) {
    if (text[8] != '.') return std::nullopt;
    const auto hh = parse_digits(text.substr(9), 1, 2);
    if (!hh) return std::nullopt;
    // A single digit means tenths: ".5" is 50 hundredths, ".05" is 5.
    hundredths = text.size() == 10 ? *hh * 10.0 : *hh;
  }
  return *h * 3600.0 + *m * 60.0 + *s + hundredths / 100.0;
}

std::string time_of_day_text(double seconds) {
  // The noise keeps a time such as 43200.05 from reading as 43200.04.
  const long long hundredths =
      std::isfinite(seconds) && seconds > 0
          ? static_cast<long long>(std::floor(seconds * 100.0 + 1e-6)) % 8640000
          : 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld.%02lld", hundredths / 360000,
                hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
  return buf;
}

}  // namespace kv

#include "core/save_decimal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kv {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Digits from `at` on, moving past them.
std::string_view take_digits(std::string_view text, std::size_t& at) {
  const std::size_t from = at;
  while (at < text.size() && is_digit(text[at])) ++at;
  return text.substr(from, at - from);
}

}  // namespace

DecimalRead read_decimal(std::string_view text, float& value) {
  std::size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  const std::string_view whole = take_digits(text, at);
  std::string_view fraction;
  if (at < text.size() && text[at] == '.') {
    ++at;
    fraction = take_digits(text, at);
  }
  if (whole.empty() && fraction.empty()) return DecimalRead::not_a_number;
  std::string_view exponent;
  bool negative_exponent = false;
  if (at < text.size() &&
      (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
    ++at;
    negative_exponent = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    exponent = take_digits(text, at);
    if (exponent.empty()) return DecimalRead::not_a_number;
  }
  if (at != text.size()) return DecimalRead::not_a_number;

  std::string plain = negative ? "-" : "";
  plain.append(whole);
  plain += '.';
  plain.append(fraction);
  if (!exponent.empty()) {
    plain += negative_exponent ? "e-" : "e";
    plain.append(exponent);
  }
  // Read the same on every system and in any locale (the point is always "."), rounded
  // to the nearest float.
  const char* first = plain.data();
  const char* last = first + plain.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (end != last) return DecimalRead::not_a_number;
  if (error != std::errc::result_out_of_range) return DecimalRead::ok;
  // Beyond the floats: too large, or so small that it rounds to zero or a subnormal.
  double wide = 0.0;
  if (std::from_chars(first, last, wide).ec == std::errc::result_out_of_range) {
    // Beyond the doubles too: its exponent says which way.
    if (!negative_exponent) return DecimalRead::too_large;
    value = negative ? -0.0f : 0.0f;
    return DecimalRead::ok;
  }
  if (std::abs(wide) > std::numeric_limits<float>::max()) return DecimalRead::too_large;
  value = static_cast<float>(wide);
  return DecimalRead::ok;
}

}  // namespace kv

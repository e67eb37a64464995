#include "core/save_decimal.h"

#include <algorithm>
#include <charconv>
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

// The power of ten of the first non-zero digit (123 -> 2, .05 -> -2), saturated far
// beyond any float so that a long exponent cannot overflow.
long magnitude(std::string_view whole, std::string_view fraction, std::string_view exponent,
               bool negative_exponent) {
  constexpr long kFar = 1'000'000;
  long e = 0;
  for (const char c : exponent) e = std::min(kFar, e * 10 + (c - '0'));
  if (negative_exponent) e = -e;
  const std::size_t lead = whole.find_first_not_of('0');
  if (lead != std::string_view::npos) return e + static_cast<long>(whole.size() - lead) - 1;
  const std::size_t first = fraction.find_first_not_of('0');
  return e - static_cast<long>(first == std::string_view::npos ? 0 : first) - 1;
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
  const char* end = plain.data() + plain.size();
  const auto [ptr, ec] = std::from_chars(plain.data(), end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (magnitude(whole, fraction, exponent, negative_exponent) > 0) return DecimalRead::too_large;
    value = negative ? -0.0f : 0.0f;
    return DecimalRead::ok;
  }
  return ec == std::errc{} && ptr == end ? DecimalRead::ok : DecimalRead::not_a_number;
}

}  // namespace kv

#include "core/save_decimal.h"

#include <cmath>
#include <string>
#ifdef _WIN32
#include <charconv>
#include <limits>
#else
#include <locale.h>
#include <stdlib.h>
#endif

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

// A float written "-123.456e-7" (as made above), rounded to the nearest float, in the
// C locale whatever the program's locale, so the point is always ".". The C library's
// reader where it has one that takes a locale (Linux, the browser), the C++ library's
// locale-free one on Windows; both round alike.
DecimalRead read_c_float(const std::string& plain, bool negative, bool negative_exponent,
                         float& value) {
#ifdef _WIN32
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
#else
  (void)negative;
  (void)negative_exponent;
  const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (c_locale == static_cast<locale_t>(nullptr)) return DecimalRead::not_a_number;
  char* end = nullptr;
  value = ::strtof_l(plain.c_str(), &end, c_locale);
  ::freelocale(c_locale);
  if (end != plain.c_str() + plain.size()) return DecimalRead::not_a_number;
  return std::isinf(value) ? DecimalRead::too_large : DecimalRead::ok;
#endif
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
  return read_c_float(plain, negative, negative_exponent, value);
}

}  // namespace kv

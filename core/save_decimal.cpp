#include "core/save_decimal.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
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
  // Read in the C locale whatever the program's locale, so the point is always "."; the
  // C library rounds to the nearest float.
  const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (c_locale == static_cast<locale_t>(nullptr)) return DecimalRead::not_a_number;
  char* end = nullptr;
  value = ::strtof_l(plain.c_str(), &end, c_locale);
  ::freelocale(c_locale);
  if (end != plain.c_str() + plain.size()) return DecimalRead::not_a_number;
  return std::isinf(value) ? DecimalRead::too_large : DecimalRead::ok;
}

}  // namespace kv

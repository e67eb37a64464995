#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/text.h"

namespace kv {

namespace {

constexpr int kDigits = 7;  // significant digits of a printed number

// The exact decimal expansion of v: d.ddd...e[+-]xx. A float has fewer significant
// digits than this, so nothing is rounded.
constexpr int kExactDigits = 120;

// |value| with 7 significant digits, an eighth digit of 5 or more raising the seventh,
// written without a scale where that takes no more than 7 digit positions (leading
// zeros after the point count), otherwise as d.ddddddE+xx. Whole numbers below ten
// million therefore print as plain digits.
std::string magnitude_text(double v) {
  char buf[kExactDigits + 16];
  std::snprintf(buf, sizeof buf, "%.*e", kExactDigits - 1, v);
  std::string digits{buf[0]};
  digits += std::string(buf + 2, buf + 1 + kDigits);
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  if (buf[1 + kDigits] >= '5') {
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
    if (at > 0) {
      ++digits[at - 1];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());

  if (exponent >= 0 && exponent < kDigits) {
    std::string whole = digits.substr(0, std::min(n, exponent + 1));
    whole.append(static_cast<std::size_t>(std::max(0, exponent + 1 - n)), '0');
    if (n <= exponent + 1) return whole;
    return whole + "." + digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  if (exponent < 0 && -exponent - 1 + n <= kDigits) {
    return "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  std::string out = digits.substr(0, 1);
  if (n > 1) out += "." + digits.substr(1);
  char scale[16];
  std::snprintf(scale, sizeof scale, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + scale;
}

// A whole number below ten million (what the status line shows), sign position first:
// its digits exactly, without the general rounding's work.
std::string whole_number_text(char sign, std::uint32_t magnitude) {
  char digits[8];
  char* at = digits + sizeof digits;
  do {
    *--at = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::string out(1, sign);
  out.append(at, digits + sizeof digits);
  return out;
}

}  // namespace

std::string number_text(float value) {
  if (std::isnan(value)) return " NaN";
  const char sign = value < 0 ? '-' : ' ';
  if (std::isinf(value)) return sign + std::string("Inf");
  if (value == 0) return " 0";
  const float magnitude = std::fabs(value);
  if (magnitude < 1e7f && magnitude == std::floor(magnitude))
    return whole_number_text(sign, static_cast<std::uint32_t>(magnitude));
  return sign + magnitude_text(static_cast<double>(magnitude));
}

std::string number_item(float value) {
  return number_text(value) + " ";
}

}  // namespace kv

#pragma once

#include <string_view>

namespace kv {

enum class DecimalRead {
  ok,
  not_a_number,  // not a decimal number at all
  too_large,     // beyond the largest float
};

// A number written by hand or by the game, the whole text: an optional sign, digits
// with or without a decimal point (".5" and "5." too), and an optional exponent
// after E or D in either case ("1.5E-07", "2e3", "1D+02"). On success `value` is the
// float nearest to it (0 with its sign for one too small for any float).
DecimalRead read_decimal(std::string_view text, float& value);

}  // namespace kv

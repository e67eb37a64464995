#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace kv {

static_assert(FLT_EVAL_METHOD == 0, "doubles are worked out in double precision, nothing more");

// Converts a game number to a whole number the way the machine does: to the
// nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -1.5 -> -2).
// Values beyond the int range saturate; NaN has no whole value.
inline std::optional<int> round_even_checked(double v) {
  if (std::isnan(v)) return std::nullopt;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  if (v <= lo) return std::numeric_limits<int>::min();
  if (v >= hi) return std::numeric_limits<int>::max();
  // Adding 2^52 leaves no bits below the units, so the sum itself is rounded to a whole
  // number, halves to even as the default rounding does; taking 2^52 off again is
  // exact. The same as nearbyint for |v| < 2^52, without a call into the maths library.
  constexpr double kUnitsOnly = 4503599627370496.0;  // 2^52
  const double whole = v >= 0 ? (v + kUnitsOnly) - kUnitsOnly : (v - kUnitsOnly) + kUnitsOnly;
  return static_cast<int>(whole);
}

// As above, with NaN taken as 0: for values that come from the game's own arithmetic.
inline int round_even(double v) {
  return round_even_checked(v).value_or(0);
}

// A whole number stored into a signed 16-bit table entry, saturating.
inline std::int16_t to_int16(double v) {
  const int i = round_even(v);
  if (i < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  if (i > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(i);
}

}  // namespace kv

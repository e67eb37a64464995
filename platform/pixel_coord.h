#pragma once

#include <cstdint>
#include <optional>

#include "platform/rounding.h"

namespace kv {

// A game coordinate as a whole pixel, halves to even; NaN has none. Huge values
// saturate at the int range, so the arithmetic on them is done in 64 bits.
inline std::optional<std::int64_t> pixel_coord(float v) {
  const std::optional<int> i = round_even_checked(v);
  if (!i) return std::nullopt;
  return *i;
}

}  // namespace kv

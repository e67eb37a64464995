#pragma once

#include <cstddef>

namespace kv {

// A controller's buttons, as every window's controller gives them.
enum class PadButton {
  up,
  down,
  left,
  right,
  a,
  b,
  x,
  y,
  left_shoulder,
  right_shoulder,
  start,
  back
};
inline constexpr std::size_t kPadButtons = 12;

}  // namespace kv

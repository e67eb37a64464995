#pragma once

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

}  // namespace kv

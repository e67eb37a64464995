#pragma once

#include <optional>
#include <string>

namespace kv {

// The window's first size on a desktop of desk_w by desk_h pixels (the part windows
// may use): `scale` times 640x480, lowered to the largest whole multiple that fits
// when it does not; without a scale, the largest that fits. A desktop smaller than
// 640x480 gets the largest 4:3 window it holds.
struct WindowFit {
  int width = 640, height = 480;
  // Why the asked-for scale was not taken, in one line; empty when it was.
  std::string lowered;
};

WindowFit fit_window(std::optional<int> scale, int desk_w, int desk_h);

}  // namespace kv

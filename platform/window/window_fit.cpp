/*
 * Works out the window's first size from the desktop's and an optional scale, and words the reason
 * when the asked scale is not reached.
 */
#include "platform/window/window_fit.h"

#include <algorithm>

namespace kv {

namespace {
constexpr int kBaseWidth = 640;
constexpr int kBaseHeight = 480;
}  // namespace

WindowFit fit_window(std::optional<int> scale, int desk_w, int desk_h) {
  WindowFit fit;
  if (desk_w <= 0 || desk_h <= 0) {  // a desktop that tells nothing: the asked size
    fit.width = kBaseWidth * std::max(1, scale.value_or(1));
    fit.height = kBaseHeight * std::max(1, scale.value_or(1));
    return fit;
  }
  // The tighter side decides: 1920x1080 gives min(3, 2) = 2, so an asked scale of 3 opens at
  // 1280x960.
  const int largest = std::min(desk_w / kBaseWidth, desk_h / kBaseHeight);
  if (largest < 1) {
    // Not even one whole multiple fits: 600x400 gives min(600, 533) = 533 wide and 399 high.
    fit.width = std::min(desk_w, desk_h * 4 / 3);
    fit.height = fit.width * 3 / 4;
  } else {
    const int factor = std::clamp(scale.value_or(largest), 1, largest);
    fit.width = kBaseWidth * factor;
    fit.height = kBaseHeight * factor;
  }
  if (scale && (fit.width < kBaseWidth * *scale || fit.height < kBaseHeight * *scale))
    fit.lowered = "a window of scale " + std::to_string(*scale) + " (" +
                  std::to_string(kBaseWidth * *scale) + "x" + std::to_string(kBaseHeight * *scale) +
                  ") does not fit the desktop (" + std::to_string(desk_w) + "x" +
                  std::to_string(desk_h) + "): opening it at " + std::to_string(fit.width) + "x" +
                  std::to_string(fit.height);
  return fit;
}

}  // namespace kv

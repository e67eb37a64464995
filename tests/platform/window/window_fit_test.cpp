// The window's first size on a desktop: the scale asked for, or the largest whole
// multiple of 640x480 that fits, and one line when the asked-for scale is lowered.
#include "platform/window/window_fit.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct FitCase {
  std::optional<int> scale;
  int desk_w, desk_h;
  int width, height;
  bool lowered;
};

TEST(WindowFit, TheAskedScaleIsLoweredToWhatFitsTheDesktop) {
  const FitCase cases[] = {
      {8, 1600, 1200, 1280, 960, true},
      {2, 1600, 1200, 1280, 960, false},
      {1, 1600, 1200, 640, 480, false},
      {3, 1920, 1080, 1280, 960, true},  // the height decides
      {3, 3840, 1000, 1280, 960, true},  // the height alone does not fit 3
      {std::nullopt, 1600, 1200, 1280, 960, false},
      {std::nullopt, 3840, 2160, 2560, 1920, false},
      {std::nullopt, 1280, 1024, 1280, 960, false},
      {2, 800, 400, 533, 399, true},          // smaller than 640x480: the largest 4:3 in it
      {std::nullopt, 0, 0, 640, 480, false},  // a desktop that says nothing
      {4, 0, 0, 2560, 1920, false},
  };
  for (const FitCase& c : cases) {
    const WindowFit fit = fit_window(c.scale, c.desk_w, c.desk_h);
    const std::string what = "scale " + (c.scale ? std::to_string(*c.scale) : "auto") + " on " +
                             std::to_string(c.desk_w) + "x" + std::to_string(c.desk_h);
    EXPECT_EQ(fit.width, c.width) << what;
    EXPECT_EQ(fit.height, c.height) << what;
    EXPECT_LE(fit.width, c.desk_w > 0 ? c.desk_w : fit.width) << what;
    EXPECT_LE(fit.height, c.desk_h > 0 ? c.desk_h : fit.height) << what;
    EXPECT_EQ(!fit.lowered.empty(), c.lowered) << what;
  }
}

TEST(WindowFit, TheLineSaysWhatWasAskedAndWhatOpens) {
  EXPECT_EQ(fit_window(8, 1600, 1200).lowered,
            "a window of scale 8 (5120x3840) does not fit the desktop (1600x1200): opening it "
            "at 1280x960");
}

}  // namespace
}  // namespace kv

/*
 * Fits a 4:3 picture into a window, centres it and chooses the whole factors for the enlargement.
 * A window or screen without size gives an empty picture.
 */
#include "platform/window/present_layout.h"

#include <algorithm>

namespace kv {

namespace {
// The enlargement of one axis: the least whole factor that reaches the picture's size,
// kept to a texture size every renderer takes.
int whole_factor(int picture, int screen) {
  constexpr int kLargestTexture = 4096;
  // Rounds up, so 800 over 320 gives 3. The inner max keeps the upper limit from falling below 1
  // for a screen larger than the texture limit.
  const int factor = (picture + screen - 1) / screen;
  return std::clamp(factor, 1, std::max(1, kLargestTexture / screen));
}
}  // namespace

PresentLayout layout_picture(int window_w, int window_h, int screen_w, int screen_h,
                             bool whole_multiples) {
  PresentLayout l;
  if (window_w <= 0 || window_h <= 0 || screen_w <= 0 || screen_h <= 0) return l;
  if (static_cast<long long>(window_w) * 3 > static_cast<long long>(window_h) * 4) {
    l.height = window_h;
    l.width = std::max(1, window_h * 4 / 3);
  } else {
    l.width = window_w;
    l.height = std::max(1, window_w * 3 / 4);
  }
  // For a 1920x1080 window and a 640x350 screen, 1440x1080 becomes factors 2 and 3, a 1280x1050
  // picture at (320, 15).
  if (whole_multiples && l.width >= screen_w && l.height >= screen_h) {
    l.scale_x = l.width / screen_w;
    l.scale_y = l.height / screen_h;
    l.width = l.scale_x * screen_w;
    l.height = l.scale_y * screen_h;
  }
  l.x = (window_w - l.width) / 2;
  l.y = (window_h - l.height) / 2;
  if (whole_multiples && l.width % screen_w == 0 && l.height % screen_h == 0) {
    l.exact = true;
    return l;
  }
  l.scale_x = whole_factor(l.width, screen_w);
  l.scale_y = whole_factor(l.height, screen_h);
  l.exact = l.scale_x * screen_w == l.width && l.scale_y * screen_h == l.height;
  return l;
}

}  // namespace kv

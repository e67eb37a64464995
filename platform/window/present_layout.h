#pragma once

namespace kv {

// Where the picture goes in a window of the given size: the largest 4:3 rectangle,
// centred (black bars around it), and the whole-number factors the screen's pixels are
// first enlarged by without smoothing, so the final smoothed step only shrinks a little
// and every pixel keeps an even, sharp shape: every game pixel is as wide and as tall as
// the others to within one pixel of the window.
//
// With `whole_multiples` the picture is the screen enlarged by the largest whole factor
// of each axis that fits that rectangle, centred with a black border around it, and
// nothing is smoothed; a window too small for even one of each is fitted as above.
struct PresentLayout {
  int x = 0, y = 0, width = 0, height = 0;  // the picture in the window
  int scale_x = 1, scale_y = 1;             // whole-number enlargement of the screen
  bool exact = false;  // the picture is exactly scale_x by scale_y of the screen: no smoothing
};

PresentLayout layout_picture(int window_w, int window_h, int screen_w, int screen_h,
                             bool whole_multiples = false);

}  // namespace kv

#pragma once

#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/window/frame_convert.h"
#include "platform/window/present_layout.h"

namespace kv {

// The processor's way to the window's picture: the screen's attributes through the
// colour table straight into the picture's final size. It gives what enlarging each
// pixel by the layout's whole numbers and then smoothing that to the picture's size
// gives, without making the enlarged image: a pixel of the picture is either one
// screen pixel's colour or, on the seam between two, a blend of the two, so every
// screen pixel keeps a sharp and even shape. An exact layout has no blends at all.
class PictureScaler {
 public:
  // The picture of the layout for a screen of screen_w by screen_h pixels.
  void set_layout(const PresentLayout& layout, int screen_w, int screen_h);

  // The part of the picture whose pixels come from the screen's `changed` part.
  PixelArea picture_part(const PixelArea& changed) const;
  // Draws that part of the picture into 32-bit rows `pitch` bytes apart, the first of
  // them holding the picture's top row (its left pixel at `picture`). Returns the part.
  PixelArea draw(const Screen& screen, const ColourTable& colours, const PixelArea& changed,
                 void* picture, int pitch);

 private:
  // Where one pixel of the picture takes its colour: screen pixel `from`, blended
  // toward the next one by weight / 256.
  struct Tap {
    int from = 0;
    std::uint32_t weight = 0;
    bool operator==(const Tap&) const = default;
  };
  static std::vector<Tap> taps(int picture, int screen, int scale);
  // The exact layout's way: each screen pixel's colour written scale_x times across,
  // the row then copied scale_y - 1 times below.
  PixelArea draw_whole_multiple(const Screen& screen, const ColourTable& colours,
                                const PixelArea& changed, std::uint8_t* picture, int pitch) const;
  void scale_row(const std::uint8_t* row, const ColourTable& colours, int x0, int x1,
                 std::uint32_t* out) const;

  bool exact_ = false;
  int scale_x_ = 1, scale_y_ = 1;
  std::vector<Tap> columns_, rows_;
  std::vector<std::uint32_t> upper_, lower_;  // one picture row from one screen row
};

}  // namespace kv

#pragma once

#include "packaging/icons/icon_picture.h"

namespace kv {

// The picture at width x height: every new pixel is the average of the old pixels it
// covers, weighted by how much of each it covers and by their opacity. A whole-number
// enlargement repeats every pixel; a reduction blends them.
RgbaPicture scale_picture(const RgbaPicture& picture, int width, int height);

// The picture made smaller, without blending: every new pixel takes the opaque colour
// that covers most of it, or stays clear when none covers a tenth of an old pixel.
// Lines one pixel wide stay whole lines in their own colour.
RgbaPicture shrink_keeping_lines(const RgbaPicture& picture, int width, int height);

}  // namespace kv

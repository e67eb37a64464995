#pragma once

#include "packaging/icons/icon_picture.h"

namespace kv {

// The picture at width x height: every new pixel is the average of the old pixels it
// covers, weighted by how much of each it covers and by their opacity. A whole-number
// enlargement repeats every pixel; a reduction blends them.
RgbaPicture scale_picture(const RgbaPicture& picture, int width, int height);

}  // namespace kv

#pragma once

#include <vector>

#include "packaging/icons/icon_picture.h"

namespace kv {

// The icon as a desktop's menus and panels show it: at each of `sizes` on a light panel
// and, below, on a dark one; to the right of each, the same sizes enlarged `magnify`
// times (every pixel repeated) so that their pixels can be seen. Opaque throughout.
RgbaPicture draw_icon_sheet(const std::vector<int>& sizes, int magnify);

}  // namespace kv

#pragma once

#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace kv {

// The screen as the player sees it: width * height pixels of red, green, blue,
// row by row, every attribute looked up in the palette.
std::vector<std::uint8_t> screen_rgb(const Screen& screen);

}  // namespace kv

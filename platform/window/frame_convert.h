#pragma once

#include <array>
#include <cstdint>

#include "platform/display.h"

namespace kv {

// One 32-bit output pixel for each attribute, in the texture's pixel layout.
using ColourTable = std::array<std::uint32_t, 256>;

// Writes the screen's attributes through the table into 32-bit rows `pitch` bytes
// apart, each pixel as a block of scale_x by scale_y (1 by 1: the screen's own size).
void convert_frame(const Screen& screen, const ColourTable& colours, void* rows, int pitch,
                   int scale_x = 1, int scale_y = 1);

}  // namespace kv

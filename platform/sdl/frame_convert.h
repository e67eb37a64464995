#pragma once

#include <array>
#include <cstdint>

#include "platform/display.h"

namespace kv {

// One 32-bit output pixel for each attribute, in the texture's pixel layout.
using ColourTable = std::array<std::uint32_t, 256>;

// A 6-bit palette component as an 8-bit one: 0 -> 0, 63 -> 255, evenly in between.
constexpr std::uint8_t widen_component(std::uint8_t c) {
  return static_cast<std::uint8_t>((c << 2) | (c >> 4));
}

// Writes the screen's attributes through the table into 32-bit rows `pitch` bytes
// apart, each pixel as a block of scale_x by scale_y (1 by 1: the screen's own size).
void convert_frame(const Screen& screen, const ColourTable& colours, void* rows, int pitch,
                   int scale_x = 1, int scale_y = 1);

}  // namespace kv

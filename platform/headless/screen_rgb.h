#pragma once

#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace kv {

// A palette component of 0..63 as the 8-bit level a monitor shows: the six bits
// with their top two repeated below them, so 0 -> 0, 21 -> 85, 42 -> 170, 63 -> 255.
constexpr std::uint8_t component_8bit(std::uint8_t c) {
  return static_cast<std::uint8_t>((c << 2) | (c >> 4));
}

// The screen as the player sees it: width * height pixels of red, green, blue,
// row by row, every attribute looked up in the palette.
std::vector<std::uint8_t> screen_rgb(const Screen& screen);

}  // namespace kv

#pragma once

#include <cstdint>
#include <vector>

namespace kv {

// A picture with opacity: width * height pixels of red, green, blue and alpha, row by
// row.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// The game's icon in the game's own pixels: the enemy's first look above the ship, both
// drawn and captured by the game's play set-up, on a clear square (48x48) where the play
// screen's black is left transparent.
RgbaPicture draw_icon_picture();

}  // namespace kv

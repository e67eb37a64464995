#pragma once

#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace kv {

// What changed on the screen since it was last shown, so only that part of the window
// is drawn and sent again: the areas the drawing operations noted, each narrowed to
// the runs of pixels in its rows that now differ from the picture last shown (a sprite
// drawn again a little further on changes only its edges; a star drawn where it
// already was changes nothing), then joined where one rectangle around two costs less
// than sending them apart. Only the noted areas are looked at: the screen says where it drew. The
// whole screen the first time, for another screen, after a new mode or palette, and
// after forget().
class FrameChanges {
 public:
  // `part_cost`: what one more part to send costs, in screen pixels drawn.
  explicit FrameChanges(int part_cost = 64) : part_cost_(part_cost) {}

  // The changed parts of `screen` since the last call, which takes it as shown (good
  // until the next call).
  const std::vector<PixelArea>& take(const Screen& screen);
  // The next take gives the whole screen.
  void forget() { known_ = false; }
  void set_part_cost(int pixels) { part_cost_ = pixels; }

 private:
  // The runs of the area's rows (on the screen) that differ from `pixels_`, which takes
  // them.
  void narrow(const Screen& screen, const PixelArea& area, std::vector<PixelArea>& runs);

  // `runs` (one row each, on a screen `height` rows high) ordered top to bottom.
  const std::vector<PixelArea>& top_to_bottom(const std::vector<PixelArea>& runs, int height);

  int part_cost_;
  // Kept from take to take, so that a frame allocates nothing.
  std::vector<PixelArea> areas_, runs_, ordered_, strips_, parts_;
  std::vector<int> row_starts_;
  std::vector<std::size_t> open_;
  bool known_ = false;
  std::vector<std::uint8_t> pixels_;  // the screen's pixels as last taken
  int width_ = 0, height_ = 0;
  std::uint64_t serial_ = 0;  // the screen last taken
  std::uint64_t shown_ = 0;   // its generation then
};

}  // namespace kv

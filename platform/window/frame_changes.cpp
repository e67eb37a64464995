#include "platform/window/frame_changes.h"

#include <algorithm>
#include <cstring>

namespace kv {

namespace {
// The screen is looked at in tiles of this many pixels a side: a change marks its
// tile, and runs of marked tiles become the parts to draw. Small tiles keep the few
// scattered changes of a frame (stars, shots, the ships) from spanning the screen.
constexpr int kTile = 16;
}  // namespace

std::vector<PixelArea> FrameChanges::take(const Screen& screen) {
  const int w = screen.width(), h = screen.height();
  const std::uint8_t* now = screen.pixels();
  const bool same_look =
      known_ && w == width_ && h == height_ &&
      std::memcmp(palette_.data(), screen.palette().data(), sizeof palette_) == 0;
  std::vector<PixelArea> parts;
  if (!same_look) {
    shown_.assign(now, now + static_cast<std::size_t>(w) * h);
    width_ = w;
    height_ = h;
    palette_ = screen.palette();
    known_ = true;
    if (w > 0 && h > 0) parts.push_back({0, 0, w - 1, h - 1});
    return parts;
  }
  const int tiles_across = (w + kTile - 1) / kTile;
  std::vector<bool> marked(static_cast<std::size_t>(tiles_across));
  for (int top = 0; top < h; top += kTile) {
    const int bottom = std::min(h, top + kTile) - 1;
    std::fill(marked.begin(), marked.end(), false);
    bool any = false;
    for (int y = top; y <= bottom; ++y) {
      std::uint8_t* was = shown_.data() + static_cast<std::size_t>(y) * w;
      const std::uint8_t* is = now + static_cast<std::size_t>(y) * w;
      if (std::memcmp(was, is, static_cast<std::size_t>(w)) == 0) continue;
      for (int t = 0; t < tiles_across; ++t) {
        const int x = t * kTile, n = std::min(kTile, w - x);
        if (!marked[t] && std::memcmp(was + x, is + x, static_cast<std::size_t>(n)) != 0)
          marked[t] = any = true;
      }
      std::memcpy(was, is, static_cast<std::size_t>(w));
    }
    if (!any) continue;
    const std::size_t above = parts.size();  // parts from the tile rows above
    for (int t = 0; t < tiles_across;) {
      if (!marked[t]) {
        ++t;
        continue;
      }
      int end = t;
      while (end + 1 < tiles_across && marked[end + 1]) ++end;
      const PixelArea run{t * kTile, top, std::min(w, (end + 1) * kTile) - 1, bottom};
      // A run right below one of the same width makes that one taller.
      const auto end_above = parts.begin() + static_cast<std::ptrdiff_t>(above);
      const auto same = std::find_if(parts.begin(), end_above, [&](const PixelArea& p) {
        return p.x0 == run.x0 && p.x1 == run.x1 && p.y1 == top - 1;
      });
      if (same != end_above)
        same->y1 = bottom;
      else
        parts.push_back(run);
      t = end + 1;
    }
  }
  return parts;
}

}  // namespace kv

#include "platform/window/frame_changes.h"

#include <algorithm>

namespace kv {

namespace {

// How many parts already made a new area is tried against: enough for the things of a
// frame drawn near each other, few enough that joining stays cheap.
constexpr std::size_t kLookBack = 24;

long long pixels_in(const PixelArea& a) {
  return static_cast<long long>(a.x1 - a.x0 + 1) * (a.y1 - a.y0 + 1);
}

PixelArea around(const PixelArea& a, const PixelArea& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

std::vector<PixelArea> FrameChanges::take(const Screen& screen) {
  const int w = screen.width(), h = screen.height();
  std::optional<std::span<const ScreenChange>> changes;
  if (known_ && screen.serial() == serial_ && w == width_ && h == height_)
    changes = screen.changes_since(shown_);
  known_ = true;
  serial_ = screen.serial();
  width_ = w;
  height_ = h;
  shown_ = screen.generation();
  std::vector<PixelArea> parts;
  if (!changes) {
    if (w > 0 && h > 0) parts.push_back({0, 0, w - 1, h - 1});
    return parts;
  }
  std::vector<PixelArea> areas;
  areas.reserve(changes->size());
  for (const ScreenChange& c : *changes) areas.push_back(c.area);
  std::sort(areas.begin(), areas.end(), [](const PixelArea& a, const PixelArea& b) {
    return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0;
  });
  // Top to bottom, each area joins the latest part it is cheaper to send with.
  for (const PixelArea& a : areas) {
    bool joined = false;
    const std::size_t from = parts.size() > kLookBack ? parts.size() - kLookBack : 0;
    for (std::size_t i = parts.size(); i-- > from;) {
      const PixelArea both = around(parts[i], a);
      if (pixels_in(both) <= pixels_in(parts[i]) + pixels_in(a) + part_cost_) {
        parts[i] = both;
        joined = true;
        break;
      }
    }
    if (!joined) parts.push_back(a);
  }
  return parts;
}

}  // namespace kv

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

std::optional<PixelArea> FrameChanges::narrowed(const Screen& screen, const PixelArea& area) {
  const int w = screen.width();
  const int x0 = std::max(area.x0, 0), x1 = std::min(area.x1, w - 1);
  const int y0 = std::max(area.y0, 0), y1 = std::min(area.y1, screen.height() - 1);
  PixelArea found{x1 + 1, y1 + 1, x0 - 1, y0 - 1};
  for (int y = y0; y <= y1; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * w;
    const std::uint8_t* now = screen.pixels() + row;
    std::uint8_t* was = pixels_.data() + row;
    int first = x0;
    while (first <= x1 && now[first] == was[first]) ++first;
    if (first > x1) continue;
    int last = x1;
    while (now[last] == was[last]) --last;
    std::copy(now + first, now + last + 1, was + first);
    found = {std::min(found.x0, first), std::min(found.y0, y), std::max(found.x1, last),
             std::max(found.y1, y)};
  }
  if (found.x1 < found.x0) return std::nullopt;
  return found;
}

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
    pixels_.assign(screen.pixels(), screen.pixels() + static_cast<std::size_t>(w) * h);
    if (w > 0 && h > 0) parts.push_back({0, 0, w - 1, h - 1});
    return parts;
  }
  std::vector<PixelArea> areas;
  areas.reserve(changes->size());
  for (const ScreenChange& c : *changes)
    if (const std::optional<PixelArea> a = narrowed(screen, c.area)) areas.push_back(*a);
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

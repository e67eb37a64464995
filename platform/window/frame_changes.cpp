#include "platform/window/frame_changes.h"

#include <algorithm>

namespace kv {

namespace {

// Unchanged pixels between two changed ones of a row that are still sent with them
// rather than splitting the row's run there.
constexpr int kRunGap = 4;

long long pixels_in(const PixelArea& a) {
  return static_cast<long long>(a.x1 - a.x0 + 1) * (a.y1 - a.y0 + 1);
}

PixelArea around(const PixelArea& a, const PixelArea& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Runs (top to bottom, left to right) that lie one under the other, touching or
// overlapping, become one strip: a sprite's edge, a falling shot.
std::vector<PixelArea> strips_of(const std::vector<PixelArea>& runs) {
  std::vector<PixelArea> strips;
  std::vector<std::size_t> open;  // the strips that reach the row above
  for (const PixelArea& r : runs) {
    std::erase_if(open, [&](std::size_t i) { return strips[i].y1 < r.y0 - 1; });
    const auto under = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
      return strips[i].x0 <= r.x1 + 1 && r.x0 <= strips[i].x1 + 1;
    });
    if (under != open.end()) {
      strips[*under] = around(strips[*under], r);
      continue;
    }
    open.push_back(strips.size());
    strips.push_back(r);
  }
  return strips;
}

}  // namespace

void FrameChanges::narrow(const Screen& screen, const PixelArea& area,
                          std::vector<PixelArea>& runs) {
  const int w = screen.width();
  const int x0 = std::max(area.x0, 0), x1 = std::min(area.x1, w - 1);
  const int y0 = std::max(area.y0, 0), y1 = std::min(area.y1, screen.height() - 1);
  for (int y = y0; y <= y1; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * w;
    const std::uint8_t* now = screen.pixels() + row;
    std::uint8_t* was = pixels_.data() + row;
    for (int x = x0; x <= x1;) {
      if (now[x] == was[x]) {
        ++x;
        continue;
      }
      // A run of changes, which goes on over short gaps.
      const int first = x;
      int last = x;
      for (; x <= x1 && x - last <= kRunGap; ++x)
        if (now[x] != was[x]) last = x;
      std::copy(now + first, now + last + 1, was + first);
      runs.push_back({first, y, last, y});
      x = last + 1;
    }
  }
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
  std::vector<PixelArea> runs;
  for (const ScreenChange& c : *changes) narrow(screen, c.area, runs);
  std::sort(runs.begin(), runs.end(), [](const PixelArea& a, const PixelArea& b) {
    return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0;
  });
  // Top to bottom, each strip joins the latest part it is cheaper to send with. A part
  // ending more rows above than one more part costs can no longer be that.
  std::vector<std::size_t> open;  // the parts still worth trying
  for (const PixelArea& a : strips_of(runs)) {
    std::erase_if(open, [&](std::size_t i) { return parts[i].y1 + part_cost_ < a.y0; });
    bool joined = false;
    for (auto i = open.rbegin(); i != open.rend(); ++i) {
      const PixelArea both = around(parts[*i], a);
      if (pixels_in(both) <= pixels_in(parts[*i]) + pixels_in(a) + part_cost_) {
        parts[*i] = both;
        joined = true;
        break;
      }
    }
    if (joined) continue;
    open.push_back(parts.size());
    parts.push_back(a);
  }
  return parts;
}

}  // namespace kv

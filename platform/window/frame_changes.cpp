#include "platform/window/frame_changes.h"

#include <algorithm>
#include <cstring>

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

// Runs (top to bottom) that lie one under the other, touching or overlapping, become
// one strip in `strips`: a sprite's edge, a falling shot. `open` is room for the strips
// that reach the row above.
void strips_of(const std::vector<PixelArea>& runs, std::vector<PixelArea>& strips,
               std::vector<std::size_t>& open) {
  strips.clear();
  open.clear();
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
}

// The first pixel from x to x1 where the two rows differ, or x1 + 1: eight at a time
// over what is the same.
int next_change(const std::uint8_t* now, const std::uint8_t* was, int x, int x1) {
  for (; x + 8 <= x1 + 1; x += 8) {
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, now + x, sizeof a);
    std::memcpy(&b, was + x, sizeof b);
    if (a != b) break;
  }
  while (x <= x1 && now[x] == was[x]) ++x;
  return x;
}

}  // namespace

// The runs in the order of their rows, each row's in the order they were found: one
// count of the runs a row has, then each run put in its row's place (no sorting).
const std::vector<PixelArea>& FrameChanges::top_to_bottom(const std::vector<PixelArea>& runs,
                                                          int height) {
  row_starts_.assign(static_cast<std::size_t>(height) + 1, 0);
  for (const PixelArea& r : runs) ++row_starts_[static_cast<std::size_t>(r.y0) + 1];
  for (std::size_t y = 1; y < row_starts_.size(); ++y) row_starts_[y] += row_starts_[y - 1];
  ordered_.resize(runs.size());
  for (const PixelArea& r : runs) ordered_[row_starts_[static_cast<std::size_t>(r.y0)]++] = r;
  return ordered_;
}

void FrameChanges::narrow(const Screen& screen, const PixelArea& area,
                          std::vector<PixelArea>& runs) {
  for (int y = area.y0; y <= area.y1; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * screen.width();
    const std::uint8_t* now = screen.pixels() + row;
    std::uint8_t* was = pixels_.data() + row;
    int x = next_change(now, was, area.x0, area.x1);
    while (x <= area.x1) {
      // A run of changes, which goes on over short gaps.
      const int first = x;
      int last = x;
      while ((x = next_change(now, was, last + 1, area.x1)) <= area.x1 && x - last <= kRunGap + 1)
        last = x;
      std::copy(now + first, now + last + 1, was + first);
      runs.push_back({first, y, last, y});
    }
  }
}

const std::vector<PixelArea>& FrameChanges::take(const Screen& screen) {
  const int w = screen.width(), h = screen.height();
  std::optional<std::span<const ScreenChange>> changes;
  if (known_ && screen.serial() == serial_ && w == width_ && h == height_)
    changes = screen.changes_since(shown_);
  known_ = true;
  serial_ = screen.serial();
  width_ = w;
  height_ = h;
  shown_ = screen.generation();
  std::vector<PixelArea>& parts = parts_;
  parts.clear();
  if (!changes) {
    pixels_.assign(screen.pixels(), screen.pixels() + static_cast<std::size_t>(w) * h);
    if (w > 0 && h > 0) parts.push_back({0, 0, w - 1, h - 1});
    return parts;
  }
  std::vector<PixelArea>& areas = areas_;  // on the screen
  areas.clear();
  for (const ScreenChange& c : *changes)
    areas.push_back({std::max(c.area.x0, 0), std::max(c.area.y0, 0), std::min(c.area.x1, w - 1),
                     std::min(c.area.y1, h - 1)});
  // What was drawn a frame ago has mostly left the processor's caches: the rows to be
  // looked at are asked for all at once, so that their fetches overlap.
  for (const PixelArea& a : areas)
    for (int y = a.y0; y <= a.y1 && a.x0 <= a.x1; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * w + a.x0;
      __builtin_prefetch(screen.pixels() + at);
      __builtin_prefetch(pixels_.data() + at);
    }
  runs_.clear();
  for (const PixelArea& a : areas) narrow(screen, a, runs_);
  const std::vector<PixelArea>& runs = top_to_bottom(runs_, h);
  // Top to bottom, each strip joins the latest part it is cheaper to send with. A part
  // ending more rows above than one more part costs can no longer be that.
  strips_of(runs, strips_, open_);
  std::vector<std::size_t>& open = open_;  // the parts still worth trying
  open.clear();
  for (const PixelArea& a : strips_) {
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

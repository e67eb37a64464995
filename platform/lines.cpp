#include <algorithm>
#include <utility>

#include "platform/display.h"
#include "platform/pixel_coord.h"

namespace kv {

namespace {

using i64 = std::int64_t;
using i128 = __int128;

// The most steps of a line noted as one area of changed pixels.
constexpr i64 kMarkedSteps = 32;

// The line style as 16 bits: -1 (all bits) is solid.
std::uint16_t pattern_of(int style) {
  return static_cast<std::uint16_t>(style & 0xFFFF);
}

// Position p of a styled line is drawn when the bit that leaves the top of the
// pattern rotated left p + 1 times is set: bit 15 for the first, then 14, ...
bool drawn_at(std::uint16_t pattern, i64 p) {
  return ((pattern >> (15 - p % 16)) & 1) != 0;
}

// The minor-axis offsets of the steps of a line with the given major and minor
// extents: step i is at i * minor / major rounded to nearest, halves away from the
// start, i.e. floor((2 i minor + major) / (2 major)). Walked from any first step on
// with the remainder carried, as Bresenham's error term does.
class MinorSteps {
 public:
  MinorSteps(i64 first, i64 major, i64 minor) : den_(2 * major), inc_(2 * minor) {
    if (major == 0) {
      den_ = 1;
      inc_ = 0;
      return;
    }
    const i128 num = 2 * static_cast<i128>(first) * minor + major;
    offset_ = static_cast<i64>(num / den_);
    rem_ = static_cast<i64>(num % den_);
  }
  i64 offset() const { return offset_; }
  void next() {
    rem_ += inc_;
    if (rem_ >= den_) {  // minor <= major: at most one carry per step
      rem_ -= den_;
      ++offset_;
    }
  }

 private:
  i64 den_, inc_;
  i64 offset_ = 0, rem_ = 0;
};

}  // namespace

i64 Screen::draw_segment(i64 x1, i64 y1, i64 x2, i64 y2, std::uint8_t attribute,
                         std::uint16_t pattern, i64 phase) {
  // A line runs from its end with the smaller x; a vertical one from its first point.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const i64 dx = x2 - x1;
  const i64 ady = y2 >= y1 ? y2 - y1 : y1 - y2;
  const i64 sy = y2 >= y1 ? 1 : -1;
  // What was drawn is noted in pieces of at most kMarkedSteps steps: a long slanted
  // line marks a narrow band along itself, not its whole bounding box. A piece runs
  // from (fx, fy) to (lx, ly), both drawn.
  bool in_piece = false;
  i64 piece_first = 0, fx = 0, fy = 0, lx = 0, ly = 0;
  const auto note_piece = [&] {
    mark(std::min(fx, lx), std::min(fy, ly), std::max(fx, lx), std::max(fy, ly));
  };
  const auto draw = [&](i64 i, i64 x, i64 y) {
    put(x, y, attribute);
    if (in_piece && i - piece_first >= kMarkedSteps) {
      note_piece();
      in_piece = false;
    }
    if (!in_piece) {
      in_piece = true;
      piece_first = i;
      fx = x;
      fy = y;
    }
    lx = x;
    ly = y;
  };
  if (dx >= ady) {
    // Along x: only the steps whose column lies on the screen are visited.
    const i64 first = std::max<i64>(0, -x1);
    const i64 last = std::min<i64>(dx, width_ - 1 - x1);
    MinorSteps minor(first, dx, ady);
    for (i64 i = first; i <= last; ++i, minor.next()) {
      if (!drawn_at(pattern, phase + i)) continue;
      const i64 y = y1 + sy * minor.offset();
      if (y < 0 || y >= height_) continue;
      draw(i, x1 + i, y);
    }
  } else {
    // Along y, from y1 toward y2: only the steps whose row lies on the screen.
    const i64 first = std::max<i64>(0, sy > 0 ? -y1 : y1 - (height_ - 1));
    const i64 last = std::min<i64>(ady, sy > 0 ? height_ - 1 - y1 : y1);
    MinorSteps minor(first, ady, dx);
    for (i64 i = first; i <= last; ++i, minor.next()) {
      if (!drawn_at(pattern, phase + i)) continue;
      const i64 x = x1 + minor.offset();
      if (x < 0 || x >= width_) continue;
      draw(i, x, y1 + sy * i);
    }
  }
  if (in_piece) note_piece();
  return std::max(dx, ady) + 1;
}

Status Screen::draw_line(float x1, float y1, float x2, float y2, float colour, int style) {
  const auto ax = pixel_coord(x1), ay = pixel_coord(y1), bx = pixel_coord(x2), by = pixel_coord(y2);
  const auto a = paint_attribute(colour);
  if (!ax || !ay || !bx || !by || !a) return Status::refused;
  draw_segment(*ax, *ay, *bx, *by, *a, pattern_of(style), 0);
  return Status::ok;
}

Status Screen::draw_box(float x1, float y1, float x2, float y2, float colour, int style) {
  const auto ax = pixel_coord(x1), ay = pixel_coord(y1), bx = pixel_coord(x2), by = pixel_coord(y2);
  const auto a = paint_attribute(colour);
  if (!ax || !ay || !bx || !by || !a) return Status::refused;
  const std::uint16_t pattern = pattern_of(style);
  // Row y2, row y1, column x2, column x1; the pattern runs on across the edges.
  i64 phase = draw_segment(*ax, *by, *bx, *by, *a, pattern, 0);
  phase += draw_segment(*ax, *ay, *bx, *ay, *a, pattern, phase);
  phase += draw_segment(*bx, *ay, *bx, *by, *a, pattern, phase);
  draw_segment(*ax, *ay, *ax, *by, *a, pattern, phase);
  return Status::ok;
}

}  // namespace kv

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/display.h"
#include "platform/pixel_coord.h"

namespace kv {

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Up to this radius the outline is walked step by step; beyond it only the steps
// whose pixels can reach the screen are worked out, so a huge radius stays quick.
constexpr i64 kWalkedRadius = 4096;

// The vertical offsets are scaled by A/256, rounded: s(v) = floor((v*A + 128)/256).
i64 scaled(i64 v, i64 a) {
  return (v * a + 128) / 256;
}

u64 isqrt(u64 q) {
  u64 s = static_cast<u64>(std::sqrt(static_cast<long double>(q)));
  while (static_cast<u128>(s) * s > q) --s;
  while (static_cast<u128>(s + 1) * (s + 1) <= q) ++s;
  return s;
}

// The walk's py at step px, in closed form. The walk keeps the largest py whose
// midpoint (px, py - 1/2) lies inside the circle, never falling more than one
// row per step: that is 4px^2 + (2py - 1)^2 < 4r^2, limited by the step before.
class OctantWalk {
 public:
  explicit OctantWalk(i64 r) : r_(r) {
    i64 lo = 0, hi = r;  // the last step is the first px with px >= py
    while (lo < hi) {
      const i64 mid = lo + (hi - lo) / 2;
      if (mid >= py(mid)) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    last_ = lo;
  }
  i64 last() const { return last_; }
  i64 py(i64 px) const { return px == 0 ? r_ : std::max(inside_row(px), inside_row(px - 1) - 1); }

 private:
  i64 inside_row(i64 px) const {
    const u64 q = 4 * (static_cast<u64>(r_) * static_cast<u64>(r_) -
                       static_cast<u64>(px) * static_cast<u64>(px));
    if (q == 0) return 0;
    const u64 s = isqrt(q - 1);  // the largest odd 2py - 1 with square below q
    return static_cast<i64>((s % 2 == 1 ? s : s - 1) + 1) / 2;
  }
  i64 r_;
  i64 last_ = 0;
};

// The steps 0..n at which a monotone f stays within lo..hi, as [first, last].
std::pair<i64, i64> steps_within(const std::function<i64(i64)>& f, i64 n, i64 lo, i64 hi) {
  const bool rising = f(0) <= f(n);
  auto first_where = [&](auto&& pred) {  // pred false then true along 0..n+1
    i64 a = 0, b = n + 1;
    while (a < b) {
      const i64 mid = a + (b - a) / 2;
      if (pred(f(mid))) {
        b = mid;
      } else {
        a = mid + 1;
      }
    }
    return a;
  };
  if (rising) {
    return {first_where([&](i64 v) { return v >= lo; }),
            first_where([&](i64 v) { return v > hi; }) - 1};
  }
  return {first_where([&](i64 v) { return v <= hi; }),
          first_where([&](i64 v) { return v < lo; }) - 1};
}

}  // namespace

Status Screen::draw_circle(float xc, float yc, float radius, float colour, float ratio) {
  const auto cx = pixel_coord(xc), cy = pixel_coord(yc), r = pixel_coord(radius);
  const auto a = paint_attribute(colour);
  const std::optional<int> scale = round_even_checked(static_cast<double>(ratio) * 256.0);
  if (!cx || !cy || !r || !a || !scale || *r < 0 || *scale < 0) return Status::refused;
  const i64 x0 = *cx, y0 = *cy, rr = *r;
  const i64 am = std::min<i64>(*scale, i64{1} << 20);
  const std::uint8_t attr = *a;

  if (rr <= kWalkedRadius) {
    i64 px = 0, py = rr, d = 1 - rr;
    while (true) {
      const i64 sx = scaled(px, am), sy = scaled(py, am);
      put_clipped(x0 + px, y0 + sy, attr);
      put_clipped(x0 - px, y0 + sy, attr);
      put_clipped(x0 + px, y0 - sy, attr);
      put_clipped(x0 - px, y0 - sy, attr);
      put_clipped(x0 + py, y0 + sx, attr);
      put_clipped(x0 - py, y0 + sx, attr);
      put_clipped(x0 + py, y0 - sx, attr);
      put_clipped(x0 - py, y0 - sx, attr);
      if (px >= py) break;
      if (d < 0) {
        d += 2 * px + 3;
      } else {
        d += 2 * (px - py) + 5;
        --py;
      }
      ++px;
    }
    const i64 half_height = scaled(rr, am);
    mark(x0 - rr, y0 - half_height, x0 + rr, y0 + half_height);
    return Status::ok;
  }

  // A huge outline: each of the eight mirrored points moves monotonically with the
  // step, so the steps at which it is on the screen form one range.
  const OctantWalk walk(rr);
  const i64 n = walk.last();
  for (int k = 0; k < 8; ++k) {
    const i64 mx = (k & 1) ? -1 : 1, my = (k & 2) ? -1 : 1;
    const bool swapped = (k & 4) != 0;
    const std::function<i64(i64)> fx = [&](i64 px) {
      return x0 + mx * (swapped ? walk.py(px) : px);
    };
    const std::function<i64(i64)> fy = [&](i64 px) {
      return y0 + my * scaled(swapped ? px : walk.py(px), am);
    };
    const auto [xa, xb] = steps_within(fx, n, 0, width_ - 1);
    const auto [ya, yb] = steps_within(fy, n, 0, height_ - 1);
    for (i64 px = std::max(xa, ya); px <= std::min(xb, yb); ++px) put_clipped(fx(px), fy(px), attr);
  }
  mark(0, 0, width_ - 1, height_ - 1);
  return Status::ok;
}

}  // namespace kv

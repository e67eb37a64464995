/*
 * Resizes RGBA pictures by laying the new pixel grid over the old one and measuring, in units of
 * old pixels, how much of each old pixel a new one covers. Both functions walk the new picture row
 * by row and append four bytes per pixel. One averages the covered colours by weight, the other
 * lets the heaviest single colour win.
 */
#include "packaging/icons/picture_scale.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kv {
namespace {

// How much of old pixel `i` (covering [i, i + 1)) the new pixel covering [from, to)
// takes.
double overlap(int i, double from, double to) {
  // The difference is negative when the spans do not touch, hence the 0. At a step of 1.5, new
  // pixel 1 covers [1.5, 3) and takes 0.5 of old pixel 1 and 1.0 of old pixel 2.
  return std::max(0.0, std::min<double>(i + 1, to) - std::max<double>(i, from));
}

}  // namespace

RgbaPicture scale_picture(const RgbaPicture& picture, int width, int height) {
  RgbaPicture out{width, height, {}};
  out.rgba.reserve(static_cast<std::size_t>(width) * height * 4);
  const double step_x = static_cast<double>(picture.width) / width;
  const double step_y = static_cast<double>(picture.height) / height;
  for (int y = 0; y < height; ++y) {
    const double top = y * step_y, bottom = (y + 1) * step_y;
    for (int x = 0; x < width; ++x) {
      const double left = x * step_x, right = (x + 1) * step_x;
      double sum[4] = {0, 0, 0, 0};
      double area = 0;
      for (int sy = static_cast<int>(top); sy < bottom && sy < picture.height; ++sy) {
        const double wy = overlap(sy, top, bottom);
        for (int sx = static_cast<int>(left); sx < right && sx < picture.width; ++sx) {
          const double w = wy * overlap(sx, left, right);
          const std::uint8_t* p =
              &picture.rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4];
          const double opaque = w * p[3] / 255.0;
          for (int c = 0; c < 3; ++c) sum[c] += opaque * p[c];
          sum[3] += opaque;
          area += w;
        }
      }
      // Dividing by the opaque weight, not the area, keeps clear pixels from darkening an edge:
      // two opaque pixels of 200 and two clear ones give 400 / 2 = 200, with alpha 255 * 2 / 4
      // rounded to 128.
      for (int c = 0; c < 3; ++c)
        out.rgba.push_back(sum[3] > 0 ? static_cast<std::uint8_t>(std::lround(sum[c] / sum[3]))
                                      : 0);
      out.rgba.push_back(static_cast<std::uint8_t>(std::lround(255.0 * sum[3] / area)));
    }
  }
  return out;
}

RgbaPicture shrink_keeping_lines(const RgbaPicture& picture, int width, int height) {
  constexpr double kLeast = 0.1;  // of an old pixel
  RgbaPicture out{width, height, {}};
  out.rgba.reserve(static_cast<std::size_t>(width) * height * 4);
  const double step_x = static_cast<double>(picture.width) / width;
  const double step_y = static_cast<double>(picture.height) / height;
  std::vector<std::pair<const std::uint8_t*, double>> covers;  // colour, how much
  for (int y = 0; y < height; ++y) {
    const double top = y * step_y, bottom = (y + 1) * step_y;
    for (int x = 0; x < width; ++x) {
      const double left = x * step_x, right = (x + 1) * step_x;
      covers.clear();
      for (int sy = static_cast<int>(top); sy < bottom && sy < picture.height; ++sy) {
        for (int sx = static_cast<int>(left); sx < right && sx < picture.width; ++sx) {
          const std::uint8_t* p =
              &picture.rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4];
          const double w = overlap(sy, top, bottom) * overlap(sx, left, right);
          // Clear pixels get no vote, so at a fourfold reduction a lone line one pixel wide wins
          // with 4 of 16 old pixels.
          if (p[3] == 0 || w <= 0) continue;
          auto same = std::find_if(covers.begin(), covers.end(),
                                   [&](const auto& c) { return std::equal(p, p + 4, c.first); });
          if (same == covers.end()) {
            covers.push_back({p, w});
          } else {
            same->second += w;
          }
        }
      }
      // On a tie the colour met first, from the top left, wins.
      const auto most =
          std::max_element(covers.begin(), covers.end(),
                           [](const auto& a, const auto& b) { return a.second < b.second; });
      static constexpr std::uint8_t kClear[4] = {0, 0, 0, 0};
      // A mere corner, such as 0.25 * 0.25 = 0.0625 of an old pixel, stays below kLeast.
      const std::uint8_t* px =
          most != covers.end() && most->second >= kLeast ? most->first : kClear;
      out.rgba.insert(out.rgba.end(), px, px + 4);
    }
  }
  return out;
}

}  // namespace kv

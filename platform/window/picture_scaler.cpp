/*
 * Turns the screen's colour indices into the window's 32-bit picture, redrawing only what a
 * changed screen area touches. set_layout() must come first: it works out, for each picture column
 * and row, which screen pixel it takes and how much of the next one. draw() then either repeats
 * whole pixels, for an exact layout, or builds scaled rows in upper_ and lower_ and mixes them
 * down the picture.
 */
#include "platform/window/picture_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kv {

namespace {

// a and b mixed, b's share weight / 256, each 8-bit channel on its own.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  // Two channels are mixed in one multiplication, each with 16 bits of room. The largest sum, 255
  // * 256 = 65280, still fits, so nothing carries into the neighbouring channel.
  const std::uint32_t odd =
      (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
  // The other two channels are shifted down before the multiplication, which leaves their results
  // already in place, so only the mask is needed.
  const std::uint32_t even =
      (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
  return odd | even;
}

// Two rows of `bytes` bytes mixed channel by channel as blend() mixes two pixels, in
// 16-bit steps (255 * 256 fits), which the compiler does many at a time.
void blend_rows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
                std::size_t bytes, std::uint32_t* out) {
  const auto* a = reinterpret_cast<const std::uint8_t*>(upper);
  const auto* b = reinterpret_cast<const std::uint8_t*>(lower);
  auto* o = reinterpret_cast<std::uint8_t*>(out);
  const auto keep = static_cast<std::uint16_t>(256 - weight);
  const auto share = static_cast<std::uint16_t>(weight);
  for (std::size_t i = 0; i < bytes; ++i)
    o[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(a[i] * keep + b[i] * share) >> 8);
}

}  // namespace

// Picture pixel o looks at the enlarged image (screen * scale pixels) at its centre,
// (o + 0.5) * enlarged / picture, between the two enlarged pixels nearest to it.
std::vector<PictureScaler::Tap> PictureScaler::taps(int picture, int screen, int scale) {
  std::vector<Tap> out(static_cast<std::size_t>(std::max(0, picture)));
  const int enlarged = screen * scale;
  for (int o = 0; o < picture; ++o) {
    // With 320 screen pixels, scale 3 and a picture 800 wide, pixel 2 looks at 2.5 * 960 / 800 -
    // 0.5 = 2.5, halfway between enlarged pixels 2 and 3. Those belong to screen pixels 0 and 1,
    // so the tap is {0, 128}. Pixel 1 looks at 1.3, between two copies of screen pixel 0, and
    // needs no blend.
    const double at = std::max(0.0, (o + 0.5) * enlarged / picture - 0.5);
    int i = static_cast<int>(at);
    double share = at - i;
    // The last enlarged pixel has no next one. A share of zero keeps the weight at zero, so no
    // reader goes on to a screen pixel past the edge.
    if (i >= enlarged - 1) {
      i = enlarged - 1;
      share = 0.0;
    }
    Tap t{i / scale, 0};
    if ((i + 1) / scale != t.from) {
      t.weight = static_cast<std::uint32_t>(std::lround(share * 256.0));
      // A share that rounds to the full 256 is the next pixel alone. Storing it that way keeps
      // weights within 0 to 255 and lets equal rows compare equal in draw().
      if (t.weight == 256) t = {t.from + 1, 0};
    }
    out[static_cast<std::size_t>(o)] = t;
  }
  return out;
}

void PictureScaler::set_layout(const PresentLayout& layout, int screen_w, int screen_h) {
  exact_ = layout.exact;
  scale_x_ = layout.scale_x;
  scale_y_ = layout.scale_y;
  columns_ = taps(layout.width, screen_w, layout.scale_x);
  rows_ = taps(layout.height, screen_h, layout.scale_y);
  // Both row buffers are as wide as the picture, because they are indexed by picture column even
  // when only a part is drawn.
  upper_.assign(columns_.size(), 0);
  lower_.assign(columns_.size(), 0);
}

namespace {
// The first and last picture pixel along one axis that take colour from screen pixels
// first..last; an empty range (last < first) when none does.
template <typename Taps>
std::pair<int, int> reach(const Taps& taps, int first, int last) {
  using Tap = typename Taps::value_type;
  // The binary searches rely on taps never going backwards along the axis. A blended tap also
  // reads from + 1, so it counts as reached by a change there: in the 320 to 800 example, a change
  // in screen column 1 reaches picture columns 2 to 4, column 2 through its blend.
  const auto lo = std::partition_point(
      taps.begin(), taps.end(), [&](const Tap& t) { return t.from + (t.weight ? 1 : 0) < first; });
  const auto hi =
      std::partition_point(lo, taps.end(), [&](const Tap& t) { return t.from <= last; });
  return {static_cast<int>(lo - taps.begin()), static_cast<int>(hi - taps.begin()) - 1};
}
}  // namespace

PixelArea PictureScaler::picture_part(const PixelArea& changed) const {
  const auto [x0, x1] = reach(columns_, changed.x0, changed.x1);
  const auto [y0, y1] = reach(rows_, changed.y0, changed.y1);
  if (x1 < x0 || y1 < y0) return {};
  return {x0, y0, x1, y1};
}

void PictureScaler::scale_row(const std::uint8_t* row, const ColourTable& colours, int x0, int x1,
                              std::uint32_t* out) const {
  // A seam between two pixels of one colour needs no blend: most of a game's picture.
  for (int x = x0; x <= x1; ++x) {
    // The next pixel is read only when the weight is not zero, which taps() never gives at the
    // last column.
    const Tap t = columns_[static_cast<std::size_t>(x)];
    const std::uint8_t a = row[t.from];
    const std::uint32_t c = colours[a];
    out[x] = t.weight && row[t.from + 1] != a ? blend(c, colours[row[t.from + 1]], t.weight) : c;
  }
}

PixelArea PictureScaler::draw_whole_multiple(const Screen& screen, const ColourTable& colours,
                                             const PixelArea& changed, std::uint8_t* picture,
                                             int pitch) const {
  // The changed area is cut to the screen here, since this way does not go through the taps, and
  // an area wholly outside draws nothing.
  const int x0 = std::max(changed.x0, 0), x1 = std::min(changed.x1, screen.width() - 1);
  const int y0 = std::max(changed.y0, 0), y1 = std::min(changed.y1, screen.height() - 1);
  if (x1 < x0 || y1 < y0) return {};
  const int sx = scale_x_, sy = scale_y_;
  const std::size_t span = static_cast<std::size_t>(x1 - x0 + 1) * sx * 4;
  for (int y = y0; y <= y1; ++y) {
    const std::uint8_t* from = screen.pixels() + static_cast<std::size_t>(y) * screen.width();
    std::uint8_t* row = picture + static_cast<std::ptrdiff_t>(y) * sy * pitch;
    auto* out = reinterpret_cast<std::uint32_t*>(row) + static_cast<std::ptrdiff_t>(x0) * sx;
    if (sx == 1) {
      for (int x = x0; x <= x1; ++x) *out++ = colours[from[x]];
    } else if (sx == 2) {
      for (int x = x0; x <= x1; ++x, out += 2) {
        const std::uint64_t c = colours[from[x]];
        const std::uint64_t two = c | c << 32;  // two pixels, in memory order on any byte order
        std::memcpy(out, &two, sizeof two);
      }
    } else {
      for (int x = x0; x <= x1; ++x) {
        const std::uint32_t c = colours[from[x]];
        for (int k = 0; k < sx; ++k) *out++ = c;
      }
    }
    // Only the top row of each enlarged screen row is coloured pixel by pixel; the rows below copy
    // its changed span and leave the rest of the picture alone.
    const std::uint8_t* first = row + static_cast<std::ptrdiff_t>(x0) * sx * 4;
    for (int k = 1; k < sy; ++k)
      std::memcpy(row + static_cast<std::ptrdiff_t>(k) * pitch + (first - row), first, span);
  }
  // Ends are inclusive: columns 10 to 11 at scale 3 cover picture columns 30 to 35.
  return {x0 * sx, y0 * sy, (x1 + 1) * sx - 1, (y1 + 1) * sy - 1};
}

PixelArea PictureScaler::draw(const Screen& screen, const ColourTable& colours,
                              const PixelArea& changed, void* picture, int pitch) {
  if (exact_)
    return draw_whole_multiple(screen, colours, changed, static_cast<std::uint8_t*>(picture),
                               pitch);
  const PixelArea part = picture_part(changed);
  if (part.x1 < part.x0) return part;
  const std::size_t span = static_cast<std::size_t>(part.x1 - part.x0 + 1) * 4;
  const std::uint8_t* pixels = screen.pixels();
  const auto row_of = [&](int y) { return pixels + static_cast<std::size_t>(y) * screen.width(); };
  auto* base = static_cast<std::uint8_t*>(picture);
  // The buffers are good for one call only, as the screen, colours or column range may differ in
  // the next, so both start as holding nothing.
  int upper_from = -1, lower_from = -1;  // the screen rows upper_ and lower_ hold
  for (int y = part.y0; y <= part.y1; ++y) {
    const Tap t = rows_[static_cast<std::size_t>(y)];
    auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * pitch);
    // The row above can be copied only if this call drew it, hence the test against the part's
    // first row.
    if (y > part.y0 && t == rows_[static_cast<std::size_t>(y) - 1]) {  // a repeated row
      std::memcpy(out + part.x0, reinterpret_cast<std::uint8_t*>(out) - pitch + part.x0 * 4, span);
      continue;
    }
    if (t.from != upper_from) {
      // Going down the picture, the old lower row often becomes the new upper one. Swapping the
      // buffers saves scaling it again, and the two row numbers must change along with them.
      if (t.from == lower_from) {
        std::swap(upper_, lower_);
        lower_from = upper_from;
      } else {
        scale_row(row_of(t.from), colours, part.x0, part.x1, upper_.data());
      }
      upper_from = t.from;
    }
    if (t.weight == 0) {
      std::memcpy(out + part.x0, upper_.data() + part.x0, span);
      continue;
    }
    if (t.from + 1 != lower_from) {
      scale_row(row_of(t.from + 1), colours, part.x0, part.x1, lower_.data());
      lower_from = t.from + 1;
    }
    blend_rows(upper_.data() + part.x0, lower_.data() + part.x0, t.weight, span, out + part.x0);
  }
  return part;
}

}  // namespace kv

/*
 * Keeps a window's pixel buffer in step with the screen by redrawing what differs from the last
 * draw. A draw first decides whether the buffer, screen size or overlay makes the old contents
 * useless and, if so, lays everything out afresh; then the changed areas are scaled in, the
 * overlay is painted over them, and the touched rectangles are returned. The returned list is a
 * member, so it holds until the next draw.
 */
#include "platform/window/framebuffer_picture.h"

#include <algorithm>

namespace kv {

namespace {

// What one more rectangle sent to the display costs, in pixels of the window copied:
// the request's part and its handling on both sides.
constexpr int kPartCost = 128;

ColourTable colours_of(const std::array<Rgb, 256>& palette, const PixelFormat32& format) {
  ColourTable colours{};
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours[i] = format.pixel(component_8bit(palette[i].r), component_8bit(palette[i].g),
                              component_8bit(palette[i].b));
  return colours;
}

}  // namespace

void FramebufferPicture::start_over(const WindowPixels& into, const Screen& screen) {
  // Stored before the fill below, which clips to into_ and writes through its pointer.
  into_ = into;
  screen_w_ = screen.width();
  screen_h_ = screen.height();
  layout_ = layout_picture(into.width, into.height, screen_w_, screen_h_, whole_multiples_);
  scaler_.set_layout(layout_, screen_w_, screen_h_);
  // The cost is counted in screen pixels, so it shrinks as each one covers more of the window: 128
  // at 1 by 1, 32 at 2 by 2, and at 8 by 8 the quotient 2 is raised to 4.
  changes_.set_part_cost(std::max(4, kPartCost / (layout_.scale_x * layout_.scale_y)));
  changes_.forget();
  fill({0, 0, into.width, into.height}, into.format.pixel(0, 0, 0));  // the bars
  palette_ = shown_palette(screen, overlay_);
  colours_ = colours_of(palette_, into.format);
  fresh_ = true;
}

const std::vector<BannerPiece::Rect>& FramebufferPicture::draw(const Screen& screen,
                                                               const WindowOverlay& overlay,
                                                               const WindowPixels& into) {
  sent_.clear();
  // What the last overlay covered comes from the screen again when the overlay changes.
  if (overlay != overlay_) fresh_ = false;
  // Set before start_over, which takes the palette from overlay_.
  overlay_ = overlay;
  drew_whole_ =
      !fresh_ || into != into_ || screen.width() != screen_w_ || screen.height() != screen_h_;
  if (drew_whole_) start_over(into, screen);
  // A buffer without pixels is still remembered in into_, so a later real one compares unequal and
  // starts over.
  if (!into.pixels || into.width <= 0 || into.height <= 0) return sent_;
  if (palette_ != shown_palette(screen, overlay)) {
    palette_ = shown_palette(screen, overlay);
    colours_ = colours_of(palette_, into.format);
  }
  std::uint8_t* picture = into.pixels + static_cast<std::ptrdiff_t>(layout_.y) * into.pitch +
                          static_cast<std::ptrdiff_t>(layout_.x) * 4;
  for (const PixelArea& band : changes_.take(screen)) {
    const PixelArea p = scaler_.draw(screen, colours_, band, picture, into.pitch);
    // The scaled area's corners are inclusive, hence the + 1: x0 10 and x1 19 make a width of 10.
    // An area with x1 below x0 is not sent.
    if (p.x1 >= p.x0)
      sent_.push_back({layout_.x + p.x0, layout_.y + p.y0, p.x1 - p.x0 + 1, p.y1 - p.y0 + 1});
  }
  // The overlay over what was drawn, sent with it so that it never flickers.
  const OverlayPieces over = overlay_pieces(layout_, overlay);
  for (const BannerPiece& piece : over.pieces)
    fill(piece.rect, into.format.pixel(piece.colour.r, piece.colour.g, piece.colour.b));
  // With no changed part the overlay's boxes are not sent: repainting the same solid colours left
  // the window's pixels as they were.
  if (!sent_.empty()) sent_.insert(sent_.end(), over.boxes.begin(), over.boxes.end());
  if (drew_whole_) sent_.assign(1, {0, 0, into.width, into.height});
  return sent_;
}

void FramebufferPicture::fill(const BannerPiece::Rect& rect, std::uint32_t colour) {
  const int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
  const int x1 = std::min(into_.width, rect.x + rect.w);
  const int y1 = std::min(into_.height, rect.y + rect.h);
  // An empty height needs no test, since the row loop then does not run.
  if (!into_.pixels || x1 <= x0) return;
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(into_.pixels +
                                                 static_cast<std::ptrdiff_t>(y) * into_.pitch);
    std::fill(row + x0, row + x1, colour);
  }
}

}  // namespace kv

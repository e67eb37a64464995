#include "platform/win32/dib_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kv {

namespace {

// The DIB's pixels: blue, green, red and an unused byte, as 0x00RRGGBB.
ColourTable dib_colours(const std::array<Rgb, 256>& palette) {
  ColourTable colours{};
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours[i] = static_cast<std::uint32_t>(component_8bit(palette[i].r)) << 16 |
                 static_cast<std::uint32_t>(component_8bit(palette[i].g)) << 8 |
                 component_8bit(palette[i].b);
  return colours;
}

}  // namespace

DibPicture::~DibPicture() {
  if (memory_) {
    SelectObject(memory_, old_bitmap_);
    DeleteDC(memory_);
  }
  if (bitmap_) DeleteObject(bitmap_);
}

void DibPicture::start_over(int width, int height, const Screen& screen) {
  if (!memory_) {
    memory_ = CreateCompatibleDC(nullptr);
    old_bitmap_ = GetCurrentObject(memory_, OBJ_BITMAP);
  }
  if (width != width_ || height != height_ || !bitmap_) {
    SelectObject(memory_, old_bitmap_);
    if (bitmap_) DeleteObject(bitmap_);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint8_t*>(bits);
    if (!bitmap_) {
      width_ = height_ = 0;
      return;
    }
    SelectObject(memory_, bitmap_);
    width_ = width;
    height_ = height;
  }
  std::memset(bits_, 0, static_cast<std::size_t>(width_) * height_ * 4);  // the bars
  screen_w_ = screen.width();
  screen_h_ = screen.height();
  layout_ = layout_picture(width_, height_, screen_w_, screen_h_, whole_multiples_);
  scaler_.set_layout(layout_, screen_w_, screen_h_);
  changes_.forget();
  fresh_ = true;
}

void DibPicture::show(const Screen& screen, const WindowOverlay& overlay) {
  RECT inside;
  GetClientRect(window_, &inside);
  const int width = inside.right, height = inside.bottom;
  if (width <= 0 || height <= 0) return;  // minimised
  const bool whole = !fresh_ || width != width_ || height != height_ ||
                     screen.width() != screen_w_ || screen.height() != screen_h_;
  if (whole) start_over(width, height, screen);
  if (!bitmap_) return;
  if (whole || std::memcmp(palette_.data(), screen.palette().data(), sizeof palette_) != 0) {
    palette_ = screen.palette();
    colours_ = dib_colours(palette_);
  }
  GdiFlush();  // GDI is done with the bitmap before the processor draws into it
  const int pitch = width_ * 4;
  std::uint8_t* picture = bits_ + static_cast<std::ptrdiff_t>(layout_.y) * pitch + layout_.x * 4;
  std::vector<RECT> sent;
  for (const PixelArea& band : changes_.take(screen)) {
    const PixelArea p = scaler_.draw(screen, colours_, band, picture, pitch);
    if (p.x1 >= p.x0)
      sent.push_back(
          {layout_.x + p.x0, layout_.y + p.y0, layout_.x + p.x1 + 1, layout_.y + p.y1 + 1});
  }
  // The overlay over what was drawn, sent with it so that it never flickers.
  const OverlayPieces over = overlay_pieces(layout_, overlay);
  for (const BannerPiece& piece : over.pieces) fill(piece);
  if (!sent.empty())
    for (const BannerPiece::Rect& b : over.boxes) sent.push_back({b.x, b.y, b.x + b.w, b.y + b.h});
  if (whole) sent.assign(1, RECT{0, 0, width_, height_});  // the bars too
  const HDC dc = GetDC(window_);
  for (const RECT& r : sent)
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, memory_, r.left, r.top, SRCCOPY);
  ReleaseDC(window_, dc);
}

void DibPicture::fill(const BannerPiece& piece) {
  const int x0 = std::max(0, piece.rect.x), y0 = std::max(0, piece.rect.y);
  const int x1 = std::min(width_, piece.rect.x + piece.rect.w);
  const int y1 = std::min(height_, piece.rect.y + piece.rect.h);
  const std::uint32_t colour = static_cast<std::uint32_t>(piece.colour.r) << 16 |
                               static_cast<std::uint32_t>(piece.colour.g) << 8 | piece.colour.b;
  for (int y = y0; y < y1; ++y) {
    auto* row =
        reinterpret_cast<std::uint32_t*>(bits_ + static_cast<std::ptrdiff_t>(y) * width_ * 4);
    std::fill(row + x0, row + std::max(x0, x1), colour);
  }
}

}  // namespace kv

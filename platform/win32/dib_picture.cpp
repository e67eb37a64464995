/*
 * Keeps a bitmap in memory as large as the window's inside, has the screen drawn into it and
 * copies the changed rectangles to the window. The memory DC is made once, at the first show, and
 * lives as long as the object; the bitmap is replaced whenever the window's size changes.
 */
#include "platform/win32/dib_picture.h"

namespace kv {

DibPicture::~DibPicture() {
  if (memory_) {
    // A bitmap still selected into a DC cannot be deleted, so the DC's first one goes back in
    // before either is freed.
    SelectObject(memory_, old_bitmap_);
    DeleteDC(memory_);
  }
  if (bitmap_) DeleteObject(bitmap_);
}

bool DibPicture::make_bitmap(int width, int height) {
  if (!memory_) {
    memory_ = CreateCompatibleDC(nullptr);
    old_bitmap_ = GetCurrentObject(memory_, OBJ_BITMAP);
  }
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
  // After a failure the size is 0 x 0, so the next show tries again.
  width_ = bitmap_ ? width : 0;
  height_ = bitmap_ ? height : 0;
  if (bitmap_) SelectObject(memory_, bitmap_);
  return bitmap_ != nullptr;
}

void DibPicture::show(const Screen& screen, const WindowOverlay& overlay) {
  RECT inside;
  GetClientRect(window_, &inside);
  const int width = inside.right, height = inside.bottom;
  if (width <= 0 || height <= 0) return;  // minimised
  if ((width != width_ || height != height_ || !bitmap_) && !make_bitmap(width, height)) return;
  GdiFlush();  // GDI is done with the bitmap before the processor draws into it
  // The DIB's pixels: blue, green, red and an unused byte, as 0x00RRGGBB.
  const WindowPixels into{bits_, width_, height_, width_ * 4, PixelFormat32{16, 8, 0, 0}};
  const std::vector<BannerPiece::Rect>& parts = picture_.draw(screen, overlay, into);
  if (parts.empty()) return;
  const HDC dc = GetDC(window_);
  // Bitmap and window share their coordinates, so each part is copied to where it was drawn.
  for (const BannerPiece::Rect& r : parts)
    BitBlt(dc, r.x, r.y, r.w, r.h, memory_, r.x, r.y, SRCCOPY);
  ReleaseDC(window_, dc);
}

}  // namespace kv

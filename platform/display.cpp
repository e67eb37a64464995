#include "platform/display.h"

#include <algorithm>
#include <cstring>

#include "platform/pixel_coord.h"
#include "platform/vga_palette.h"

namespace kv {

Screen::Screen() : pixels_(640 * 400, 0), palette_(default_16_colours()) {}

int Screen::highest_attribute() const {
  return mode_ == ScreenMode::mode13 ? 255 : 15;
}

std::optional<std::uint8_t> Screen::paint_attribute(float colour) const {
  const std::optional<int> c = round_even_checked(colour);
  if (!c || *c < -1) return std::nullopt;
  const int top = highest_attribute();
  if (*c == -1 || *c > top) return static_cast<std::uint8_t>(top);
  return static_cast<std::uint8_t>(*c);
}

Status Screen::set_screen_mode(int mode) {
  if (mode != 12 && mode != 13) return Status::refused;
  mode_ = mode == 13 ? ScreenMode::mode13 : ScreenMode::mode12;
  width_ = mode == 13 ? 320 : 640;
  height_ = mode == 13 ? 200 : 480;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  palette_ = mode == 13 ? default_256_colours() : default_16_colours();
  cursor_ = TextCursor{};
  touch();
  return Status::ok;
}

void Screen::clear_screen() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  cursor_.row = 1;
  cursor_.column = 1;
  touch();
}

Status Screen::set_palette(float attribute, float colour) {
  const std::optional<int> a = round_even_checked(attribute);
  const std::optional<int> c = round_even_checked(colour);
  if (!a || !c || *a < 0 || *a > highest_attribute() || *c < 0) return Status::refused;
  const int r = *c & 0xFF, g = (*c >> 8) & 0xFF, b = *c >> 16;
  if (r > 63 || g > 63 || b > 63) return Status::refused;
  palette_[*a] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                  static_cast<std::uint8_t>(b)};
  touch();
  return Status::ok;
}

Status Screen::fill_box(float x1, float y1, float x2, float y2, float colour) {
  const auto ax = pixel_coord(x1), ay = pixel_coord(y1), bx = pixel_coord(x2), by = pixel_coord(y2);
  const auto a = paint_attribute(colour);
  if (!ax || !ay || !bx || !by || !a) return Status::refused;
  const std::int64_t left = std::max<std::int64_t>(std::min(*ax, *bx), 0);
  const std::int64_t right = std::min<std::int64_t>(std::max(*ax, *bx), width_ - 1);
  const std::int64_t top = std::max<std::int64_t>(std::min(*ay, *by), 0);
  const std::int64_t bottom = std::min<std::int64_t>(std::max(*ay, *by), height_ - 1);
  if (left > right || top > bottom) return Status::ok;
  for (std::int64_t y = top; y <= bottom; ++y) {
    std::memset(&pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(left)], *a,
                static_cast<std::size_t>(right - left + 1));
  }
  touch();
  return Status::ok;
}

Status Screen::plot_point(float x, float y, float colour) {
  const auto px = pixel_coord(x), py = pixel_coord(y);
  const auto a = paint_attribute(colour);
  if (!px || !py || !a) return Status::refused;
  if (inside(*px, *py)) {
    put(*px, *py, *a);
    touch();
  }
  return Status::ok;
}

int Screen::read_point(float x, float y) const {
  const auto px = pixel_coord(x), py = pixel_coord(y);
  if (!px || !py || !inside(*px, *py)) return -1;
  return pixel(static_cast<int>(*px), static_cast<int>(*py));
}

void Screen::scroll_up(int rows) {
  if (rows <= 0) return;
  const std::size_t row_bytes = static_cast<std::size_t>(width_);
  const std::size_t kept = rows >= height_ ? 0 : static_cast<std::size_t>(height_ - rows);
  if (kept > 0) {
    std::memmove(pixels_.data(), pixels_.data() + static_cast<std::size_t>(rows) * row_bytes,
                 kept * row_bytes);
  }
  std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(kept * row_bytes), pixels_.end(),
            std::uint8_t{0});
  touch();
}

void Screen::set_pixel(int x, int y, std::uint8_t attribute) {
  if (!inside(x, y)) return;
  put(x, y, attribute);
  touch();
}

void Screen::paint_glyph(int x, int y, const std::uint8_t* rows, int height, std::uint8_t ink) {
  for (int r = 0; r < height; ++r) {
    if (y + r < 0 || y + r >= height_) continue;
    for (int c = 0; c < 8; ++c) {
      if (x + c < 0 || x + c >= width_) continue;
      put(x + c, y + r, (rows[r] >> (7 - c)) & 1 ? ink : std::uint8_t{0});
    }
  }
  touch();
}

}  // namespace kv

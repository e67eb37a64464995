/*
 * Copies rectangles of pixels between the screen and a sprite, one byte per pixel. The copy goes
 * row by row because a screen row is width_ pixels long and a sprite row only as long as the
 * sprite is wide. Every check comes before the first write, so a refusal leaves both the screen
 * and the caller's sprite as they were.
 */
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/display.h"
#include "platform/pixel_coord.h"

namespace kv {

// Both sprite operations work on whole rectangles inside the screen only: a
// rectangle reaching past any edge is refused and nothing is copied.

Status Screen::capture_sprite(float x1, float y1, float x2, float y2, Sprite& out) const {
  const auto ax = pixel_coord(x1), ay = pixel_coord(y1), bx = pixel_coord(x2), by = pixel_coord(y2);
  if (!ax || !ay || !bx || !by) return Status::refused;
  // The corners may come in any order and both belong to the rectangle: x values 10 and 3 give
  // left 3, right 10 and a width of 8.
  const std::int64_t left = std::min(*ax, *bx), right = std::max(*ax, *bx);
  const std::int64_t top = std::min(*ay, *by), bottom = std::max(*ay, *by);
  if (!inside(left, top) || !inside(right, bottom)) return Status::refused;
  Sprite s;
  s.width = static_cast<int>(right - left + 1);
  s.height = static_cast<int>(bottom - top + 1);
  s.pixels.resize(static_cast<std::size_t>(s.width) * s.height);
  for (int row = 0; row < s.height; ++row) {
    std::memcpy(&s.pixels[static_cast<std::size_t>(row) * s.width],
                &pixels_[static_cast<std::size_t>(top + row) * width_ + left],
                static_cast<std::size_t>(s.width));
  }
  out = std::move(s);
  return Status::ok;
}

Status Screen::put_sprite(float x, float y, const Sprite& sprite) {
  const auto px = pixel_coord(x), py = pixel_coord(y);
  // The pixel count must match the stated size, or the row copies could read past the sprite's
  // buffer.
  if (!px || !py || sprite.width <= 0 || sprite.height <= 0 ||
      sprite.pixels.size() != static_cast<std::size_t>(sprite.width) * sprite.height) {
    return Status::refused;
  }
  if (!inside(*px, *py) || !inside(*px + sprite.width - 1, *py + sprite.height - 1)) {
    return Status::refused;
  }
  for (int row = 0; row < sprite.height; ++row) {
    std::memcpy(&pixels_[static_cast<std::size_t>(*py + row) * width_ + *px],
                &sprite.pixels[static_cast<std::size_t>(row) * sprite.width],
                static_cast<std::size_t>(sprite.width));
  }
  mark(*px, *py, *px + sprite.width - 1, *py + sprite.height - 1);
  return Status::ok;
}

}  // namespace kv

/*
 * Keeps the game's picture in memory as one palette index per pixel, beside a grid of the
 * character codes printed in each text cell. Drawing calls check and clip their arguments, write
 * the pixels and then record the touched rectangle with a generation number through mark(). A
 * reader that remembers the generation it last showed asks changes_since() for the rectangles
 * after it, or learns that it must take the whole screen anew. Changes of mode or palette affect
 * everything and discard the list.
 */
#include "platform/display.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

#include "platform/pixel_coord.h"
#include "platform/text_grid.h"
#include "platform/vga_palette.h"

namespace kv {

namespace {

// A screen keeps no more areas than this: the older half goes when there are more, and
// a backend asking for what came after those finds everything changed.
constexpr std::size_t kKeptChanges = 4096;
// Each byte of a glyph row as the eight bytes of its pixels, bit 7 first: 0xFF where
// the bit is set.
constexpr std::array<std::uint64_t, 256> glyph_masks() {
  // Bit 7 goes to the lowest byte, which a little-endian machine stores first: 0x81 becomes
  // 0xFF000000000000FF, the leftmost and rightmost pixels.
  std::array<std::uint64_t, 256> t{};
  for (int bits = 0; bits < 256; ++bits)
    for (int c = 0; c < 8; ++c)
      if ((bits >> (7 - c)) & 1) t[bits] |= std::uint64_t{0xFF} << (8 * c);
  return t;
}
constexpr std::array<std::uint64_t, 256> kGlyphMasks = glyph_masks();

}  // namespace

// One counter serves all callers, and being atomic it gives no number twice even across threads;
// the first is 1.
std::uint64_t ScreenSerial::next() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// Coordinates are inclusive and may lie far off the screen, which is why they are 64 bits wide
// until clipped. An area wholly outside adds no entry.
void Screen::mark(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  touch();
  x0 = std::max<std::int64_t>(x0, 0);
  y0 = std::max<std::int64_t>(y0, 0);
  x1 = std::min<std::int64_t>(x1, width_ - 1);
  y1 = std::min<std::int64_t>(y1, height_ - 1);
  if (x0 > x1 || y0 > y1) return;
  const PixelArea a{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                    static_cast<int>(y1)};
  if (!changes_.empty()) {  // drawn over again (a shot's bar, a glyph row's clearing)
    ScreenChange& last = changes_.back();
    const PixelArea& b = last.area;
    // Only the newest entry may have its generation renewed: it is last in the list, so the
    // generations stay in the ascending order that changes_since() searches by.
    if (b.x0 <= a.x0 && a.x1 <= b.x1 && b.y0 <= a.y0 && a.y1 <= b.y1) {
      last.generation = generation_;
      return;
    }
  }
  if (changes_.size() == kKeptChanges) {  // the older half is long shown, or never will be
    const auto kept = changes_.begin() + static_cast<std::ptrdiff_t>(kKeptChanges / 2);
    // The newest generation being dropped has to be read before the erase. A reader that has
    // already shown it still gets a full answer from the entries that remain.
    known_from_ = (kept - 1)->generation;
    changes_.erase(changes_.begin(), kept);
  }
  changes_.push_back({a, generation_});
}

void Screen::mark_everything() {
  touch();
  changes_.clear();
  // With the list empty, a reader at an earlier generation falls below known_from_ and gets
  // nothing from changes_since(), which tells it to redraw the whole screen.
  known_from_ = generation_;
}

// An empty span means that nothing changed, while no span means that the history does not reach
// back far enough. The span points into changes_, so it must be used before the next mark.
std::optional<std::span<const ScreenChange>> Screen::changes_since(std::uint64_t since) const {
  if (since < known_from_) return std::nullopt;
  const auto first =
      std::partition_point(changes_.begin(), changes_.end(),
                           [&](const ScreenChange& c) { return c.generation <= since; });
  return std::span<const ScreenChange>(changes_.data() + (first - changes_.begin()),
                                       static_cast<std::size_t>(changes_.end() - first));
}

Screen::Screen() : pixels_(640 * 400, 0), palette_(default_16_colours()) {
  // This also gives printed_ its size, which printed() and note_printed() rely on when they index
  // it.
  forget_printed();
}

std::optional<unsigned char> Screen::printed(int row, int column) const {
  const int columns = text_columns(mode_);
  if (row < 1 || row > text_rows(mode_) || column < 1 || column > columns) return std::nullopt;
  // Rows and columns count from 1: with 80 columns, row 2, column 3 is entry 82. An entry of -1
  // means no known character.
  const std::int16_t code = printed_[static_cast<std::size_t>((row - 1) * columns + column - 1)];
  if (code < 0) return std::nullopt;
  return static_cast<unsigned char>(code);
}

void Screen::note_printed(int row, int column, unsigned char code) {
  const int columns = text_columns(mode_);
  if (row < 1 || row > text_rows(mode_) || column < 1 || column > columns) return;
  printed_[static_cast<std::size_t>((row - 1) * columns + column - 1)] = code;
}

void Screen::forget_printed() {
  printed_.assign(static_cast<std::size_t>(text_columns(mode_) * text_rows(mode_)), -1);
}

// Forgets only cells that the area covers completely, so the first cell is rounded up and the last
// one down. With cells 8 pixels wide, x from 5 to 23 clears columns 1 and 2, counted from 0, but
// not column 0. The start must not be negative.
void Screen::forget_printed(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  const std::int64_t h = cell_height(mode_);
  const std::int64_t first_column = (x0 + kCellWidth - 1) / kCellWidth;
  const std::int64_t last_column =
      std::min<std::int64_t>((x1 + 1) / kCellWidth, text_columns(mode_)) - 1;
  const std::int64_t first_row = (y0 + h - 1) / h;
  const std::int64_t last_row = std::min<std::int64_t>((y1 + 1) / h, text_rows(mode_)) - 1;
  for (std::int64_t r = first_row; r <= last_row; ++r)
    for (std::int64_t c = first_column; c <= last_column; ++c)
      printed_[static_cast<std::size_t>(r * text_columns(mode_) + c)] = -1;
}

int Screen::highest_attribute() const {
  return mode_ == ScreenMode::mode13 ? 255 : 15;
}

std::optional<std::uint8_t> Screen::paint_attribute(float colour) const {
  const std::optional<int> c = round_even_checked(colour);
  if (!c || *c < -1) return std::nullopt;
  const int top = highest_attribute();
  // Both -1 and a number too high select the highest attribute, so 20 paints as 15 in mode 12;
  // anything below -1 is refused.
  if (*c == -1 || *c > top) return static_cast<std::uint8_t>(top);
  return static_cast<std::uint8_t>(*c);
}

Status Screen::set_screen_mode(int mode) {
  if (mode != 12 && mode != 13) return Status::refused;
  // The mode is set before forget_printed(), which takes the size of the text grid from it.
  mode_ = mode == 13 ? ScreenMode::mode13 : ScreenMode::mode12;
  width_ = mode == 13 ? 320 : 640;
  height_ = mode == 13 ? 200 : 480;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  palette_ = mode == 13 ? default_256_colours() : default_16_colours();
  cursor_ = TextCursor{};
  forget_printed();
  mark_everything();
  return Status::ok;
}

void Screen::clear_screen() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  cursor_.row = 1;
  // Only the position is reset here; set_screen_mode() replaces the whole cursor.
  cursor_.column = 1;
  forget_printed();
  mark(0, 0, width_ - 1, height_ - 1);
}

Status Screen::set_palette(float attribute, float colour) {
  const std::optional<int> a = round_even_checked(attribute);
  const std::optional<int> c = round_even_checked(colour);
  if (!a || !c || *a < 0 || *a > highest_attribute() || *c < 0) return Status::refused;
  // The colour packs red, green and blue from the low byte up, each 0 to 63: 8255 is red 63, green
  // 32, blue 0. Blue is left unmasked so that any excess high bits make it fail the range check.
  const int r = *c & 0xFF, g = (*c >> 8) & 0xFF, b = *c >> 16;
  if (r > 63 || g > 63 || b > 63) return Status::refused;
  palette_[*a] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                  static_cast<std::uint8_t>(b)};
  // The pixels keep their indexes, but each one using this attribute now looks different, wherever
  // it lies.
  mark_everything();
  return Status::ok;
}

// The corners may come in any order and both are included. A box wholly off the screen succeeds
// without drawing, while an unusable coordinate or colour is refused before any pixel changes.
Status Screen::fill_box(float x1, float y1, float x2, float y2, float colour) {
  const auto ax = pixel_coord(x1), ay = pixel_coord(y1), bx = pixel_coord(x2), by = pixel_coord(y2);
  const auto a = paint_attribute(colour);
  if (!ax || !ay || !bx || !by || !a) return Status::refused;
  const std::int64_t left = std::max<std::int64_t>(std::min(*ax, *bx), 0);
  const std::int64_t right = std::min<std::int64_t>(std::max(*ax, *bx), width_ - 1);
  const std::int64_t top = std::max<std::int64_t>(std::min(*ay, *by), 0);
  const std::int64_t bottom = std::min<std::int64_t>(std::max(*ay, *by), height_ - 1);
  if (left > right || top > bottom) return Status::ok;
  const std::size_t n = static_cast<std::size_t>(right - left + 1);
  std::uint8_t* row =
      &pixels_[static_cast<std::size_t>(top) * width_ + static_cast<std::size_t>(left)];
  for (std::int64_t y = top; y <= bottom; ++y, row += width_) {
    if (n <= 8) {  // a shot's bar: a call to memset would cost more than the stores
      for (std::size_t i = 0; i < n; ++i) row[i] = *a;
    } else {
      std::memset(row, *a, n);
    }
  }
  forget_printed(left, top, right, bottom);
  mark(left, top, right, bottom);
  return Status::ok;
}

Status Screen::plot_point(float x, float y, float colour) {
  const auto px = pixel_coord(x), py = pixel_coord(y);
  const auto a = paint_attribute(colour);
  if (!px || !py || !a) return Status::refused;
  // A point off the screen is no error. Unlike fill_box(), this leaves the printed codes alone.
  if (inside(*px, *py)) {
    put(*px, *py, *a);
    mark(*px, *py, *px, *py);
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
    // Source and target overlap whenever fewer rows go than stay, so this has to be memmove.
    std::memmove(pixels_.data(), pixels_.data() + static_cast<std::size_t>(rows) * row_bytes,
                 kept * row_bytes);
  }
  std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(kept * row_bytes), pixels_.end(),
            std::uint8_t{0});
  // The printed cells go up with their text rows; the text painter scrolls whole rows.
  const std::size_t columns = static_cast<std::size_t>(text_columns(mode_));
  // Division drops a partial row: with cells 16 pixels high, scrolling by 20 moves the codes up
  // one row. The limit covers scrolls taller than the grid.
  const std::size_t gone =
      std::min(static_cast<std::size_t>(rows / cell_height(mode_)) * columns, printed_.size());
  std::copy(printed_.begin() + static_cast<std::ptrdiff_t>(gone), printed_.end(), printed_.begin());
  std::fill(printed_.end() - static_cast<std::ptrdiff_t>(gone), printed_.end(), std::int16_t{-1});
  mark(0, 0, width_ - 1, height_ - 1);
}

void Screen::set_pixel(int x, int y, std::uint8_t attribute) {
  if (!inside(x, y)) return;
  put(x, y, attribute);
  mark(x, y, x, y);
}

void Screen::paint_glyph(int x, int y, const std::uint8_t* rows, int height, std::uint8_t ink) {
  static_assert(std::endian::native == std::endian::little, "glyph rows are stored low byte first");
  if (x >= 0 && y >= 0 && x + 8 <= width_ && y + height <= height_) {
    // The multiplication copies the ink into all eight bytes. With ink 5, row 0x81 is stored as 5
    // 0 0 0 0 0 0 5, so unset bits overwrite the old background with 0.
    const std::uint64_t inked = ink * std::uint64_t{0x0101010101010101};
    std::uint8_t* row =
        &pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
    for (int r = 0; r < height; ++r, row += width_) {
      const std::uint64_t bytes = kGlyphMasks[rows[r]] & inked;
      std::memcpy(row, &bytes, sizeof bytes);  // bytes in memory order: the leftmost first
    }
    mark(x, y, x + 7, y + height - 1);
    return;
  }
  // A glyph that crosses an edge is painted pixel by pixel with the same result, minus the parts
  // outside.
  for (int r = 0; r < height; ++r) {
    if (y + r < 0 || y + r >= height_) continue;
    for (int c = 0; c < 8; ++c) {
      if (x + c < 0 || x + c >= width_) continue;
      put(x + c, y + r, (rows[r] >> (7 - c)) & 1 ? ink : std::uint8_t{0});
    }
  }
  mark(x, y, x + 7, y + height - 1);
}

}  // namespace kv

namespace kv {

// Sets the visible part of the rectangle to attribute 0 but keeps the printed codes, so a caller
// that wants those gone must forget them itself.
void Screen::paint_blank(int x, int y, int width, int height) {
  const int left = std::max(x, 0), right = std::min(x + width, width_) - 1;
  const int top = std::max(y, 0), bottom = std::min(y + height, height_) - 1;
  if (left > right || top > bottom) return;
  for (int row = top; row <= bottom; ++row)
    std::memset(&pixels_[static_cast<std::size_t>(row) * width_ + static_cast<std::size_t>(left)],
                0, static_cast<std::size_t>(right - left + 1));
  mark(left, top, right, bottom);
}

}  // namespace kv

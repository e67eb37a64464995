#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kv {

// What a display or text operation tells its caller: done, or refused because an
// argument lies outside its range (nothing was changed then).
enum class Status { ok, refused };

enum class ScreenMode {
  text,    // the 80x25 text screen the program starts on: 640x400 pixels, 8x16 cells
  mode12,  // 640x480, 16 attributes: the play screen
  mode13,  // 320x200, 256 attributes: the title screen
};

// A palette entry: three components of 0..63.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// A palette component of 0..63 as the 8-bit level a monitor shows: the six bits with
// their top two repeated below them, so 0 -> 0, 21 -> 85, 42 -> 170, 63 -> 255.
constexpr std::uint8_t component_8bit(std::uint8_t c) {
  return static_cast<std::uint8_t>((c << 2) | (c >> 4));
}

// A part of the screen (or of a picture made from it): columns x0..x1 and rows y0..y1,
// inclusive. Empty when x1 < x0.
struct PixelArea {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool operator==(const PixelArea&) const = default;
};

// A part of the screen an operation drew, and the screen's generation after it.
struct ScreenChange {
  PixelArea area;
  std::uint64_t generation = 0;
};

// A number no other screen of the run has; a copy gets a number of its own. Lets a
// backend that keeps track of one screen's changes tell it from another.
class ScreenSerial {
 public:
  ScreenSerial() : value_(next()) {}
  ScreenSerial(const ScreenSerial&) : value_(next()) {}
  ScreenSerial& operator=(const ScreenSerial&) {
    value_ = next();
    return *this;
  }
  std::uint64_t value() const { return value_; }

 private:
  static std::uint64_t next();
  std::uint64_t value_;
};

// A captured rectangle of pixels, drawn back by overwriting.
struct Sprite {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height attributes, row by row
};

// Text state kept beside the pixels: set_screen_mode and clear_screen reset it.
// Row and column may stand one past the last row or column after output has
// reached the end of the grid: the next character moves on (and scrolls) first.
struct TextCursor {
  int row = 1;
  int column = 1;
  int attribute = 15;
};

// The one screen: an indexed framebuffer with its palette. Every drawing operation
// follows the adapter's exact pixel rules; arguments are game numbers (floats)
// rounded halves-to-even. Operations report a refusal instead of drawing.
class Screen {
 public:
  static constexpr int kSolid = -1;

  Screen();  // the text screen, all black, cursor home

  ScreenMode mode() const { return mode_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int highest_attribute() const;
  const std::uint8_t* pixels() const { return pixels_.data(); }
  std::uint8_t pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
  }
  const std::array<Rgb, 256>& palette() const { return palette_; }
  // Changes whenever a pixel or palette entry may have changed: lets a backend skip
  // presenting an unchanged picture.
  std::uint64_t generation() const { return generation_; }
  std::uint64_t serial() const { return serial_.value(); }
  // Where the drawing went after generation `since`, oldest first: every pixel that
  // changed since then lies in one of these areas (an area drawn again over the last
  // one is not repeated). Nothing when that is no longer known (a new mode or palette,
  // or a great many operations since): then any pixel may have changed. Lets a backend
  // show only what changed without looking for it.
  std::optional<std::span<const ScreenChange>> changes_since(std::uint64_t since) const;

  TextCursor& cursor() { return cursor_; }
  const TextCursor& cursor() const { return cursor_; }

  Status set_screen_mode(int mode);  // 12 or 13
  void clear_screen();
  Status set_palette(float attribute, float colour);  // colour = r + 256 g + 65536 b
  Status draw_line(float x1, float y1, float x2, float y2, float colour, int style = kSolid);
  Status draw_box(float x1, float y1, float x2, float y2, float colour, int style = kSolid);
  Status fill_box(float x1, float y1, float x2, float y2, float colour);
  Status plot_point(float x, float y, float colour);
  int read_point(float x, float y) const;  // -1 outside the screen
  Status draw_circle(float xc, float yc, float radius, float colour, float ratio = 1.0f);
  Status capture_sprite(float x1, float y1, float x2, float y2, Sprite& out) const;
  Status put_sprite(float x, float y, const Sprite& sprite);

  // What the text painter last printed in a cell (1-based row and column of the mode's
  // text grid): nothing where it printed nothing since the mode was set or the screen
  // cleared, or where a box has been filled over the whole cell since. Lets a reader of
  // the screen hear the game's words under whatever is drawn across them.
  std::optional<unsigned char> printed(int row, int column) const;
  // For the text painter: it printed `code` in that cell.
  void note_printed(int row, int column, unsigned char code);

  // Scrolls the pixels up by `rows` pixel rows, filling the bottom with attribute 0
  // (the start text screen scrolls like a console).
  void scroll_up(int rows);
  // Writes one pixel without any rule: for the text painter. Outside the screen
  // nothing happens.
  void set_pixel(int x, int y, std::uint8_t attribute);
  // Repaints one character cell 8 pixels wide whose top-left pixel is (x, y): the
  // set bits of each glyph row (bit 7 leftmost) in `ink`, the rest attribute 0.
  // For the text painter; what lies outside the screen is left out.
  void paint_glyph(int x, int y, const std::uint8_t* rows, int height, std::uint8_t ink);
  // Paints attribute 0 over `width` by `height` pixels from (x, y): a run of blank
  // cells for the text painter. What lies outside the screen is left out.
  void paint_blank(int x, int y, int width, int height);

 private:
  void touch() { ++generation_; }
  // Takes note that the pixels of columns x0..x1, rows y0..y1 (clipped to the screen)
  // may have changed.
  void mark(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  // Every pixel or colour may have changed: no area is known before now.
  void mark_everything();
  bool inside(std::int64_t x, std::int64_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }
  void put(std::int64_t x, std::int64_t y, std::uint8_t a) {
    pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)] = a;
  }
  void put_clipped(std::int64_t x, std::int64_t y, std::uint8_t a) {
    if (inside(x, y)) put(x, y, a);
  }
  // The attribute a drawing colour paints with: -1 and colours above the highest
  // attribute paint the highest one; NaN and colours below -1 have none.
  std::optional<std::uint8_t> paint_attribute(float colour) const;
  // One line in the machine's order, the style's bit positions counted on from
  // `phase`; answers how many positions the line used up. Pixels off the screen
  // are skipped without being visited one by one.
  // Forgets what was printed (see printed): in every cell, or in the cells that lie
  // wholly inside columns x0..x1, rows y0..y1.
  void forget_printed();
  void forget_printed(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  std::int64_t draw_segment(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                            std::uint8_t attribute, std::uint16_t pattern, std::int64_t phase);

  ScreenMode mode_ = ScreenMode::text;
  int width_ = 640;
  int height_ = 400;
  std::vector<std::uint8_t> pixels_;
  std::array<Rgb, 256> palette_{};
  TextCursor cursor_;
  std::vector<std::int16_t> printed_;  // each cell's printed code page byte, row by row; -1 none
  std::uint64_t generation_ = 0;
  std::vector<ScreenChange> changes_;  // every change after generation known_from_
  std::uint64_t known_from_ = 0;
  ScreenSerial serial_;
};

}  // namespace kv

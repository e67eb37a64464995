#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kv {

// One filled rectangle of something the window lays over the picture, in window pixels.
struct BannerPiece {
  struct Rect {
    int x, y, w, h;
  } rect;
  struct Colour {
    std::uint8_t r, g, b;
  } colour;
};

// How a line of text in a box looks: the PC's 8x16 or 8x8 font, each font pixel
// `dot` window pixels square, the letters `padding` window pixels inside a box with a
// border `border` pixels wide.
struct TextBoxLook {
  bool tall_font = true;  // 8x16, else 8x8
  int dot = 1;
  int padding = 8;
  int border = 2;
  BannerPiece::Colour box{0, 0, 0};
  BannerPiece::Colour edge{255, 255, 255};
  BannerPiece::Colour letters{255, 255, 85};
};

// The box's width and height for `lines` lines of `length` characters.
BannerPiece::Rect text_box_size(std::size_t length, const TextBoxLook& look, std::size_t lines = 1);

// Lines of code page 437 characters in their box with the top left corner at (x, y),
// each line under the one before, from the box's left: the first piece is the whole
// box (its border), then its inside, then the letters.
std::vector<BannerPiece> text_box(const std::vector<std::string_view>& lines, int x, int y,
                                  const TextBoxLook& look);
// One line in its box.
std::vector<BannerPiece> text_box(std::string_view text, int x, int y, const TextBoxLook& look);

}  // namespace kv

/*
 * Turns lines of text into coloured rectangles that together draw a bordered box with letters in
 * it. The box is sized for the longest line; then the edge, the inner box and the letters are put
 * in the list in that order, so they must be drawn in list order for the letters to end up on top.
 * Each byte of text takes one cell of the same width.
 */
#include "platform/window/text_box.h"

#include <algorithm>

#include "fonts/cp437_glyphs.h"

namespace kv {

namespace {
constexpr int kGlyphW = 8;

int glyph_height(const TextBoxLook& look) {
  return look.tall_font ? 16 : 8;
}

std::uint8_t glyph_row(unsigned char c, int row, const TextBoxLook& look) {
  return look.tall_font ? kGlyphs8x16[c][row] : kGlyphs8x8[c][row];
}

// The letters of one line, their top left corner at (x, y).
void add_letters(std::string_view text, int x, int y, const TextBoxLook& look,
                 std::vector<BannerPiece>& out) {
  const int dot = look.dot;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that bytes from 0x80 up pick glyphs in the table's upper half instead of giving
    // a negative index.
    const auto c = static_cast<unsigned char>(text[i]);
    for (int row = 0; row < glyph_height(look); ++row) {
      const std::uint8_t bits = glyph_row(c, row, look);
      // Each run of set pixels in the row is one piece.
      for (int col = 0; col < kGlyphW;) {
        if (!(bits & (0x80 >> col))) {
          ++col;
          continue;
        }
        // Row bits 0x3C give one piece: col 2 and end 5, so 4 dots wide, starting 2 dots into the
        // cell.
        int end = col;
        while (end + 1 < kGlyphW && (bits & (0x80 >> (end + 1)))) ++end;
        const int gx = x + (static_cast<int>(i) * kGlyphW + col) * dot;
        out.push_back({{gx, y + row * dot, (end - col + 1) * dot, dot}, look.letters});
        col = end + 1;
      }
    }
  }
}
}  // namespace

BannerPiece::Rect text_box_size(std::size_t length, const TextBoxLook& look, std::size_t lines) {
  // Padding and border count on both sides and are not scaled by dot: padding 4 and border 2 add
  // 12.
  const int inset = 2 * (look.padding + look.border);
  return {0, 0, static_cast<int>(length) * kGlyphW * look.dot + inset,
          static_cast<int>(lines) * glyph_height(look) * look.dot + inset};
}

std::vector<BannerPiece> text_box(const std::vector<std::string_view>& lines, int x, int y,
                                  const TextBoxLook& look) {
  std::size_t longest = 0;
  for (const std::string_view line : lines) longest = std::max(longest, line.size());
  const BannerPiece::Rect size = text_box_size(longest, look, lines.size());
  const int edge = look.border;
  std::vector<BannerPiece> out = {
      {{x, y, size.w, size.h}, look.edge},
      {{x + edge, y + edge, size.w - 2 * edge, size.h - 2 * edge}, look.box},
  };
  const int text_x = x + edge + look.padding, text_y = y + edge + look.padding;
  const int line_height = glyph_height(look) * look.dot;
  for (std::size_t i = 0; i < lines.size(); ++i)
    add_letters(lines[i], text_x, text_y + static_cast<int>(i) * line_height, look, out);
  return out;
}

std::vector<BannerPiece> text_box(std::string_view text, int x, int y, const TextBoxLook& look) {
  return text_box(std::vector<std::string_view>{text}, x, y, look);
}

}  // namespace kv

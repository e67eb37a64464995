#include "platform/window/pause_banner.h"

#include <algorithm>
#include <string_view>

#include "fonts/cp437_glyphs.h"

namespace kv {

namespace {
constexpr std::string_view kText = "PAUSED";
constexpr int kGlyphW = 8, kGlyphH = 16;
constexpr int kDots = 2;     // play screen pixels per font pixel
constexpr int kPadding = 8;  // play screen pixels around the text
constexpr int kBorder = 2;
constexpr BannerPiece::Colour kBox{0, 0, 0};
constexpr BannerPiece::Colour kEdge{255, 255, 255};
constexpr BannerPiece::Colour kLetters{255, 255, 85};
}  // namespace

std::vector<BannerPiece> pause_banner(const PresentLayout& l) {
  const int unit = std::max(1, l.width / 640);  // window pixels per play screen pixel
  const int dot = kDots * unit;
  const int text_w = static_cast<int>(kText.size()) * kGlyphW * dot;
  const int text_h = kGlyphH * dot;
  const int box_w = text_w + 2 * kPadding * unit, box_h = text_h + 2 * kPadding * unit;
  const int x = l.x + (l.width - box_w) / 2, y = l.y + (l.height - box_h) / 2;
  const int edge = kBorder * unit;
  std::vector<BannerPiece> out = {
      {{x, y, box_w, box_h}, kEdge},
      {{x + edge, y + edge, box_w - 2 * edge, box_h - 2 * edge}, kBox},
  };
  const int text_x = x + kPadding * unit, text_y = y + kPadding * unit;
  for (std::size_t i = 0; i < kText.size(); ++i) {
    const auto& glyph = kGlyphs8x16[static_cast<unsigned char>(kText[i])];
    for (int row = 0; row < kGlyphH; ++row)
      for (int col = 0; col < kGlyphW;) {
        if (!(glyph[row] & (0x80 >> col))) {
          ++col;
          continue;
        }
        int end = col;
        while (end + 1 < kGlyphW && (glyph[row] & (0x80 >> (end + 1)))) ++end;
        const int gx = text_x + (static_cast<int>(i) * kGlyphW + col) * dot;
        out.push_back({{gx, text_y + row * dot, (end - col + 1) * dot, dot}, kLetters});
        col = end + 1;
      }
  }
  return out;
}

}  // namespace kv

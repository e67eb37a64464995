#include "packaging/icons/icon_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "packaging/icons/picture_scale.h"

namespace kv {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba kClear = {0, 0, 0, 0};
constexpr Rgba kYellow = {255, 255, 85, 255};
constexpr Rgba kBlue = {0, 0, 170, 255};

Rgba at(const RgbaPicture& p, int x, int y) {
  const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return {px[0], px[1], px[2], px[3]};
}

RgbaPicture picture_of(int width, int height, std::initializer_list<Rgba> pixels) {
  RgbaPicture p{width, height, {}};
  for (const Rgba& px : pixels) p.rgba.insert(p.rgba.end(), px.begin(), px.end());
  return p;
}

TEST(IconPicture, TheShapesAreTheEnemyAboveTheShipFillingTheirRectangle) {
  const RgbaPicture shapes = draw_icon_shapes();
  ASSERT_EQ(shapes.width, 31);
  ASSERT_EQ(shapes.height, 37);
  ASSERT_EQ(shapes.rgba.size(), 31u * 37u * 4u);

  struct Spot {
    int x, y;
    Rgba colour;
    const char* what;
  };
  const Spot spots[] = {
      {0, 0, kClear, "top-left corner"},
      {15, 7, kYellow, "the enemy's core"},
      {3, 2, kBlue, "the enemy's hull"},
      {15, 15, kClear, "between the enemy and the ship"},
      {0, 35, kYellow, "the ship's left wing tip"},
      {30, 35, kYellow, "the ship's right wing tip"},
      {15, 36, kYellow, "the ship's foot"},
      {15, 20, kClear, "the ship's black middle line"},
      {13, 20, kYellow, "the ship's body"},
      {0, 36, kClear, "below the wing"},
  };
  for (const Spot& s : spots) EXPECT_EQ(at(shapes, s.x, s.y), s.colour) << s.what;
}

// The icon laid on a panel of one grey, as a desktop's menu shows it.
RgbaPicture on_panel(const RgbaPicture& icon, std::uint8_t grey) {
  RgbaPicture panel{icon.width, icon.height, {}};
  for (int i = 0; i < icon.width * icon.height; ++i)
    panel.rgba.insert(panel.rgba.end(), {grey, grey, grey, 255});
  lay_over(panel, icon, 0, 0);
  return panel;
}

int luminance(const Rgba& c) {
  return (299 * c[0] + 587 * c[1] + 114 * c[2]) / 1000;
}

TEST(IconPicture, LegibleAtSixteenTwentyFourAndThirtyTwoOnLightAndDarkPanels) {
  for (const int size : {16, 24, 32}) {
    const RgbaPicture icon = draw_icon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    for (const std::uint8_t grey : {236, 255, 45, 0}) {
      SCOPED_TRACE(testing::Message() << size << "x" << size << " on grey " << int{grey});
      const RgbaPicture seen = on_panel(icon, grey);
      // The square's edge stands out from the panel: the middle of each side has,
      // within two pixels of the edge, a pixel far from the panel's grey.
      const int mid = size / 2;
      const int edges[4][4] = {
          {mid, 0, 0, 1}, {mid, size - 1, 0, -1}, {0, mid, 1, 0}, {size - 1, mid, -1, 0}};
      for (const auto& e : edges) {
        int contrast = 0;
        for (int k = 0; k < 2; ++k)
          contrast = std::max(
              contrast, std::abs(luminance(at(seen, e[0] + k * e[2], e[1] + k * e[3])) - grey));
        EXPECT_GE(contrast, 100) << "edge at " << e[0] << "," << e[1];
      }
    }
    // The yellow never touches the panel: every pixel beside a yellow one is opaque.
    int yellow = 0, top = size, bottom = -1, left = size, right = -1;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const Rgba c = at(icon, x, y);
        if (c == kYellow || c == kBlue) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          left = std::min(left, x);
          right = std::max(right, x);
        }
        if (c != kYellow) continue;
        ++yellow;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          if (x + dx < 0 || y + dy < 0 || x + dx >= size || y + dy >= size) {
            ADD_FAILURE() << "yellow on the edge at " << x << "," << y;
          } else {
            EXPECT_EQ(at(icon, x + dx, y + dy)[3], 255) << "beside the yellow at " << x << "," << y;
          }
        }
      }
    }
    // The shapes fill the square: most of its height, three-quarters of its width.
    EXPECT_GE(bottom - top + 1, size * 8 / 10) << size;
    EXPECT_GE(right - left + 1, size * 7 / 10) << size;
    // The ship's wing: a yellow run across most of a row in the bottom quarter; the
    // enemy's core: yellow between blue on a row of the top third.
    bool wing = false, core = false;
    for (int y = 0; y < size; ++y) {
      int run = 0, longest = 0;
      std::string row;
      for (int x = 0; x < size; ++x) {
        const Rgba c = at(icon, x, y);
        run = c == kYellow ? run + 1 : 0;
        longest = std::max(longest, run);
        row += c == kYellow ? 'Y' : c == kBlue ? 'B' : '.';
      }
      if (y >= size * 3 / 4 && longest >= size * 6 / 10) wing = true;
      if (y < size / 3 && row.find("BY") != std::string::npos &&
          row.find("YB") != std::string::npos)
        core = true;
    }
    EXPECT_TRUE(wing) << size;
    EXPECT_TRUE(core) << size;
    EXPECT_GE(yellow, size) << size;
  }
}

TEST(PictureScale, AWholeNumberEnlargementRepeatsEveryPixel) {
  const RgbaPicture p = picture_of(2, 1, {kYellow, kBlue});
  const RgbaPicture big = scale_picture(p, 6, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(at(big, x, y), x < 3 ? kYellow : kBlue) << x << "," << y;
}

TEST(PictureScale, AReductionBlendsByCoverAndOpacity) {
  struct Case {
    RgbaPicture from;
    Rgba expected;
    const char* what;
  };
  const Case cases[] = {
      {picture_of(2, 2, {kYellow, kClear, kClear, kClear}),
       {255, 255, 85, 64},
       "one opaque pixel of four keeps its colour at a quarter of the opacity"},
      {picture_of(2, 1, {kYellow, kBlue}), {128, 128, 128, 255}, "two opaque colours are averaged"},
      {picture_of(2, 2, {kClear, kClear, kClear, kClear}), kClear, "clear stays clear"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(at(scale_picture(c.from, 1, 1), 0, 0), c.expected) << c.what;
}

TEST(PictureScale, ShrinkingKeepsOnePixelLinesInTheirColour) {
  const Rgba clear = kClear, y = kYellow, b = kBlue;
  struct Case {
    RgbaPicture from;
    Rgba expected;
    const char* what;
  };
  const Case cases[] = {
      {picture_of(3, 3, {clear, clear, clear, y, y, y, clear, clear, clear}), kYellow,
       "a one-pixel line across three of nine"},
      {picture_of(2, 2, {b, b, b, y}), kBlue, "the colour covering most"},
      {picture_of(2, 2, {clear, clear, clear, clear}), kClear, "clear stays clear"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(at(shrink_keeping_lines(c.from, 1, 1), 0, 0), c.expected) << c.what;
  // 21 columns into 20: the first new pixel covers a twentieth of the second old one,
  // too little to take its colour; the second covers the rest of it.
  RgbaPicture sliver{21, 1, {}};
  for (int x = 0; x < 21; ++x) {
    const Rgba& c = x == 1 ? kYellow : kClear;
    sliver.rgba.insert(sliver.rgba.end(), c.begin(), c.end());
  }
  const RgbaPicture out = shrink_keeping_lines(sliver, 20, 1);
  EXPECT_EQ(at(out, 0, 0), kClear);
  EXPECT_EQ(at(out, 1, 0), kYellow);
  EXPECT_EQ(at(out, 2, 0), kClear);
}

TEST(PictureScale, ANonWholeReductionSharesAPixelBetweenTwo) {
  // Three columns into two: the middle one is split half and half.
  const RgbaPicture p = picture_of(3, 1, {kYellow, kBlue, kBlue});
  const RgbaPicture out = scale_picture(p, 2, 1);
  // Left: 1 yellow + 0.5 blue over 1.5; right: all blue.
  EXPECT_EQ(at(out, 0, 0), (Rgba{170, 170, 113, 255}));
  EXPECT_EQ(at(out, 1, 0), kBlue);
}

}  // namespace
}  // namespace kv

#include "packaging/icons/icon_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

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

TEST(IconPicture, ShowsTheEnemyAboveTheShipOnAClearSquare) {
  const RgbaPicture icon = draw_icon_picture();
  ASSERT_EQ(icon.width, 48);
  ASSERT_EQ(icon.height, 48);
  ASSERT_EQ(icon.rgba.size(), 48u * 48u * 4u);

  struct Spot {
    int x, y;
    Rgba colour;
    const char* what;
  };
  const Spot spots[] = {
      {0, 0, kClear, "top-left corner"},
      {47, 47, kClear, "bottom-right corner"},
      {23, 2, kClear, "above the enemy"},
      {23, 11, kYellow, "the enemy's core"},
      {11, 6, kBlue, "the enemy's hull"},
      {23, 22, kClear, "between the enemy and the ship"},
      {8, 45, kYellow, "the ship's left wing tip"},
      {38, 45, kYellow, "the ship's right wing tip"},
      {23, 46, kYellow, "the ship's foot"},
      {23, 30, kClear, "the ship's black middle line"},
      {21, 30, kYellow, "the ship's body"},
      {7, 45, kClear, "left of the wing"},
  };
  for (const Spot& s : spots) EXPECT_EQ(at(icon, s.x, s.y), s.colour) << s.what;
}

TEST(IconPicture, KeepsTheShipsYellowAtTheSmallestSize) {
  const RgbaPicture small = scale_picture(draw_icon_picture(), 16, 16);
  int yellowish = 0;
  for (int y = 12; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const Rgba px = at(small, x, y);
      if (px[3] > 0 && px[0] == 255 && px[1] == 255 && px[2] == 85) ++yellowish;
    }
  EXPECT_GE(yellowish, 3) << "the ship's bottom rows of the 16x16 icon";
  EXPECT_EQ(at(small, 0, 0), kClear);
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

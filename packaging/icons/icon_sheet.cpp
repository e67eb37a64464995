/*
 * Fills an opaque sheet with two panels, then lays every icon on both, plain sizes first and
 * magnified ones after.
 */
#include "packaging/icons/icon_sheet.h"

#include <algorithm>

#include "packaging/icons/picture_scale.h"

namespace kv {
namespace {

constexpr int kGap = 8;
constexpr std::uint8_t kLightPanel[] = {236, 236, 236};
constexpr std::uint8_t kDarkPanel[] = {45, 45, 45};

}  // namespace

RgbaPicture draw_icon_sheet(const std::vector<int>& sizes, int magnify) {
  int row_height = 0, width = kGap;
  for (const int size : sizes) {
    row_height = std::max(row_height, size * magnify + 2 * kGap);
    width += size + kGap;
  }
  // Must add up to the steps x takes below, as lay_over does not clip: sizes 16 and 32 magnified 4
  // times give 72 + 208 = 280.
  for (const int size : sizes) width += size * magnify + kGap;

  RgbaPicture sheet{width, 2 * row_height, {}};
  sheet.rgba.reserve(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
  for (int y = 0; y < sheet.height; ++y) {
    const std::uint8_t* panel = y < row_height ? kLightPanel : kDarkPanel;
    for (int x = 0; x < sheet.width; ++x)
      sheet.rgba.insert(sheet.rgba.end(), {panel[0], panel[1], panel[2], 255});
  }
  for (int row = 0; row < 2; ++row) {
    int x = kGap;
    for (const int magnified : {1, magnify}) {
      for (const int size : sizes) {
        const RgbaPicture icon = draw_icon(size);
        const int side = size * magnified;
        // Centred in its panel: a side of 16 in a row of 144 starts 64 down. Transparent corners
        // let the panel show through.
        lay_over(sheet, magnified == 1 ? icon : scale_picture(icon, side, side), x,
                 row * row_height + (row_height - side) / 2);
        x += side + kGap;
      }
    }
  }
  return sheet;
}

}  // namespace kv

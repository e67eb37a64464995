#include "platform/window/pause_banner.h"

#include <algorithm>
#include <string_view>

namespace kv {

namespace {
constexpr std::string_view kText = "PAUSED";
constexpr int kDots = 2;     // play screen pixels per font pixel
constexpr int kPadding = 6;  // play screen pixels between the border and the text
constexpr int kBorder = 2;
}  // namespace

std::vector<BannerPiece> pause_banner(const PresentLayout& l) {
  const int unit = std::max(1, l.width / 640);  // window pixels per play screen pixel
  TextBoxLook look;
  look.dot = kDots * unit;
  look.padding = kPadding * unit;
  look.border = kBorder * unit;
  const BannerPiece::Rect size = text_box_size(kText.size(), look);
  return text_box(kText, l.x + (l.width - size.w) / 2, l.y + (l.height - size.h) / 2, look);
}

}  // namespace kv

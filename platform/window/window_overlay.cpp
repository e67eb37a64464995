#include "platform/window/window_overlay.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/window/pause_banner.h"
#include "platform/window/warning_box.h"

namespace kv {

namespace {
constexpr int kPlayWidth = 640, kPlayHeight = 480;
constexpr int kNoticeTop = 20;  // play screen rows: just under the status row
constexpr std::size_t kLongestNotice = 72;
constexpr BannerPiece::Colour kNoticeLetters{255, 255, 255};
constexpr BannerPiece::Colour kMarkLetters{85, 255, 255};

void add(OverlayPieces& out, std::vector<BannerPiece> box) {
  out.boxes.push_back(box.front().rect);
  out.pieces.insert(out.pieces.end(), box.begin(), box.end());
}

// The characters the font has, any other (a control character too) as "?".
std::string in_code_page(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> c = next_code_point(utf8, at);
    const std::optional<char> code = c ? cp437_code(*c) : std::nullopt;
    out += code.value_or('?');
  }
  return out;
}

// The same, line by line ("\n" kept).
std::string lines_in_code_page(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at <= utf8.size();) {
    const std::size_t end = std::min(utf8.find('\n', at), utf8.size());
    out += (at == 0 ? "" : "\n") + in_code_page(utf8.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// A notice too long for the picture keeps its start (what happened) and its end (a
// file's name), with "..." for what lies between.
std::string shortened(std::string text) {
  constexpr std::size_t kStart = kLongestNotice / 3;
  if (text.size() > kLongestNotice)
    text =
        text.substr(0, kStart) + "..." + text.substr(text.size() - (kLongestNotice - kStart - 3));
  return text;
}
}  // namespace

OverlayPieces overlay_pieces(const PresentLayout& l, const WindowOverlay& overlay) {
  OverlayPieces out;
  const int unit = std::max(1, l.width / kPlayWidth);  // window pixels per play screen pixel
  if (overlay.paused && overlay.panel.empty()) add(out, pause_banner(l));
  if (!overlay.notice.empty()) {
    TextBoxLook look;
    look.dot = unit;
    look.padding = 4 * unit;
    look.border = unit;
    look.letters = kNoticeLetters;
    const std::string text = shortened(in_code_page(overlay.notice));
    const BannerPiece::Rect size = text_box_size(text.size(), look);
    add(out, text_box(text, l.x + (l.width - size.w) / 2, l.y + kNoticeTop * l.height / kPlayHeight,
                      look));
  }
  if (!overlay.warning.empty()) add(out, warning_box(l, lines_in_code_page(overlay.warning)));
  if (!overlay.panel.empty()) add(out, panel_box(l, lines_in_code_page(overlay.panel)));
  if (!overlay.mark.empty()) {
    TextBoxLook look;
    look.tall_font = false;
    look.dot = unit;
    look.padding = 2 * unit;
    look.border = unit;
    look.letters = kMarkLetters;
    const std::string text = in_code_page(overlay.mark);
    const BannerPiece::Rect size = text_box_size(text.size(), look);
    add(out, text_box(text, l.x + l.width - size.w - unit, l.y + l.height - size.h - unit, look));
  }
  return out;
}

}  // namespace kv

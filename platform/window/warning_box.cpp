#include "platform/window/warning_box.h"

#include <algorithm>

namespace kv {

namespace {
constexpr int kPlayWidth = 640, kPlayHeight = 480;
constexpr int kWarningTop = 52;  // play screen rows: below a notice's box
constexpr std::size_t kLineWidth = 72;
constexpr std::size_t kMostLines = 8;
constexpr BannerPiece::Colour kWarningLetters{255, 255, 85};
constexpr int kPanelTop = 36;  // play screen rows: over the play area, below a notice
constexpr std::size_t kMostPanelLines = 24;
constexpr BannerPiece::Colour kPanelLetters{255, 255, 255};
}  // namespace

namespace {
// One paragraph (no "\n") onto the end of `lines`.
void wrap_paragraph(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty()) {
    std::size_t end = std::min(width, text.size());
    if (end < text.size()) {
      const std::size_t blank = text.rfind(' ', end);
      if (blank != std::string_view::npos && blank > 0) end = blank;
    }
    std::string_view line = text.substr(0, end);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines.emplace_back(line);
    text.remove_prefix(end);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
}
}  // namespace

std::vector<std::string> wrapped_lines(std::string_view text, std::size_t width, std::size_t most) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    wrap_paragraph(text.substr(at, end - at), width, lines);
    at = end + 1;
  }
  if (lines.size() > most) {
    lines.resize(most);
    std::string& last = lines.back();
    last = last.substr(0, std::min(last.size(), width - 3)) + "...";
  }
  return lines;
}

namespace {
// The lines of a text laid out already: each as it is, cut at the box's width.
std::vector<std::string> laid_out_lines(std::string_view text, std::size_t most) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= text.size() && lines.size() < most;) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.emplace_back(text.substr(at, std::min(end - at, kLineWidth)));
    at = end + 1;
  }
  return lines;
}

// Lines of text in a box centred across the picture, its top at play screen row `top`.
std::vector<BannerPiece> lines_box(const PresentLayout& l, const std::vector<std::string>& lines,
                                   int top, BannerPiece::Colour letters) {
  const int unit = std::max(1, l.width / kPlayWidth);  // window pixels per play screen pixel
  TextBoxLook look;
  look.dot = unit;
  look.padding = 4 * unit;
  look.border = unit;
  look.letters = letters;
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  const BannerPiece::Rect size = text_box_size(longest, look, lines.size());
  return text_box(std::vector<std::string_view>(lines.begin(), lines.end()),
                  l.x + (l.width - size.w) / 2, l.y + top * l.height / kPlayHeight, look);
}
}  // namespace

std::vector<BannerPiece> warning_box(const PresentLayout& l, std::string_view text) {
  return lines_box(l, wrapped_lines(text, kLineWidth, kMostLines), kWarningTop, kWarningLetters);
}

std::vector<BannerPiece> panel_box(const PresentLayout& l, std::string_view text) {
  return lines_box(l, laid_out_lines(text, kMostPanelLines), kPanelTop, kPanelLetters);
}

}  // namespace kv

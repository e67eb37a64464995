/*
 * Turns a run of screens into a log of the texts that stood on chosen rows. A look compares the
 * screen's generation first, then each watched row's pixels, and last its text, ink and mode, so
 * the costly reading of glyphs is left to rows that may have changed. The searches walk the log
 * that these looks build up.
 */
#include "tests/support/text_watch.h"

#include <algorithm>

#include "platform/text_grid.h"
#include "tests/support/screen_reader.h"

namespace kv::test {

int row_ink(const Screen& screen, int row) {
  const int h = cell_height(screen.mode());
  // Rows count from 1: with cells 8 pixels high, row 2 covers y 8 to 15.
  for (int y = (row - 1) * h; y < row * h && y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      if (screen.pixel(x, y) != 0) return screen.pixel(x, y);
    }
  }
  return 0;
}

void RowWatch::look(const Screen& screen) {
  if (screen.generation() == generation_) return;
  generation_ = screen.generation();
  last_.resize(rows_.size());
  last_pixels_.resize(rows_.size());
  const int h = cell_height(screen.mode());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // Only a row whose pixels changed is read again.
    const int top = std::min((rows_[i] - 1) * h, screen.height());
    const int bottom = std::min(rows_[i] * h, screen.height());
    const std::uint8_t* band = screen.pixels() + static_cast<std::size_t>(top) * screen.width();
    const std::vector<std::uint8_t> pixels(
        band, band + static_cast<std::size_t>(bottom - top) * screen.width());
    // Equal pixels are not enough, since another mode may read the same band differently.
    if (pixels == last_pixels_[i] && last_[i].mode == screen.mode()) continue;
    last_pixels_[i] = pixels;
    SeenText now{rows_[i], row_text(screen, rows_[i]), row_ink(screen, rows_[i]), screen.mode()};
    if (now.text == last_[i].text && now.ink == last_[i].ink && now.mode == last_[i].mode) continue;
    // A blank is remembered though not noted, so a text that goes and comes back between looks is
    // noted again.
    last_[i] = now;
    if (!now.text.empty()) seen_.push_back(std::move(now));
  }
}

const SeenText* RowWatch::find(int row, std::string_view text) const {
  // The result points into seen_, so it holds until a later look() adds a note.
  for (const SeenText& s : seen_)
    if (s.row == row && s.text == text) return &s;
  return nullptr;
}

std::vector<std::string> RowWatch::texts(int row) const {
  std::vector<std::string> out;
  for (const SeenText& s : seen_)
    if (s.row == row) out.push_back(s.text);
  return out;
}

}  // namespace kv::test

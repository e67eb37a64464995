#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"

namespace kv::test {

// A text as it stood on a row at some presentation point, with the attribute of its
// first lit pixel (0 for a blank row) and the screen mode it was shown in.
struct SeenText {
  int row = 0;
  std::string text;
  int ink = 0;
  ScreenMode mode = ScreenMode::text;
};

// Watches chosen text rows at every presentation point (HeadlessOptions::watch) and
// notes each text that appears there, once per change, in the order seen.
class RowWatch {
 public:
  explicit RowWatch(std::vector<int> rows) : rows_(std::move(rows)) {}

  void look(const Screen& screen);
  const std::vector<SeenText>& seen() const { return seen_; }
  // The first note of `text` on `row` (the whole row's text), or nullptr.
  const SeenText* find(int row, std::string_view text) const;
  // The texts seen on one row, in order, blank rows left out.
  std::vector<std::string> texts(int row) const;

 private:
  std::vector<int> rows_;
  std::vector<SeenText> last_;
  std::vector<std::vector<std::uint8_t>> last_pixels_;  // each row's pixel band
  std::vector<SeenText> seen_;
  std::uint64_t generation_ = ~std::uint64_t{0};
};

// The attribute of the first lit pixel of a text row (0 when it is all background).
int row_ink(const Screen& screen, int row);

}  // namespace kv::test

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace kv {

// What a screen reader should hear of the game's screen: the rows of text that changed
// since it last heard, read from the pixels as a player reads them. Cells that hold no
// character (a star, a ship) count as blanks, and a row with no word left is no text.
class ScreenAnnouncer {
 public:
  // The changed rows from `first_row` on, one a line, in UTF-8 ("" when none). Nothing,
  // and nothing taken as heard, while something drawn across a row's words keeps them
  // from being read, unless `as_they_are`.
  std::optional<std::string> changes(const Screen& screen, int first_row, bool as_they_are);

 private:
  std::vector<std::string> heard_;  // each row as last heard
  ScreenMode mode_ = ScreenMode::text;
};

}  // namespace kv

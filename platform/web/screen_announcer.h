#pragma once

#include <string>
#include <vector>

#include "platform/display.h"

namespace kv {

// What a screen reader should hear of the game's screen: the rows of text that changed
// since it last heard, read from the pixels as a player reads them. Cells that hold no
// character (a star, a ship) are left out, and a row with no word left is no text.
class ScreenAnnouncer {
 public:
  // The changed rows from `first_row` on, one a line, in UTF-8; "" when none.
  std::string changes(const Screen& screen, int first_row);

 private:
  std::vector<std::string> heard_;  // each row as last heard
  ScreenMode mode_ = ScreenMode::text;
};

}  // namespace kv

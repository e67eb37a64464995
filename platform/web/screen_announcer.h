#pragma once

#include <string>
#include <vector>

#include "platform/display.h"

namespace kv {

// What a screen reader should hear of the game's screen: the rows of text that changed
// since it last heard, as the game printed them. A star, a ship or the enemy drawn
// across the words changes nothing of them; words drawn over in black are gone. Where
// the game printed nothing the pixels are read as a player reads them, and a row with
// no word left is no text.
class ScreenAnnouncer {
 public:
  // The changed rows from `first_row` on, one a line, in UTF-8 ("" when none).
  std::string changes(const Screen& screen, int first_row);

 private:
  std::vector<std::string> heard_;  // each row as last heard
  ScreenMode mode_ = ScreenMode::text;
};

}  // namespace kv

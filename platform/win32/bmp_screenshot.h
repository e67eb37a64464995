#pragma once

#include <string>

#include "platform/display.h"

namespace kv {

// Writes the game's screen as a BMP of its own size (640x480 in play; Windows opens it
// with nothing added) into the user's Pictures folder, under a new name made of the
// date and time. Returns the line that tells the player where it went, or why it could
// not be written.
std::string write_bmp_screenshot(const Screen& screen);

}  // namespace kv

#pragma once

#include <string>

#include "platform/display.h"

namespace kv {

// Writes the game's screen as a PNG of its own size (640x480 in play), as the other
// systems' windows do, into the user's Pictures folder, under a new name made of the
// date and time. Returns the line that tells the player where it went, or why it could
// not be written.
std::string write_png_screenshot(const Screen& screen);

}  // namespace kv

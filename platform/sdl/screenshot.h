#pragma once

#include <string>

#include "platform/display.h"

namespace kv {

// Writes the game's screen as a PNG of its own size (640x480 in play) into the
// player's pictures folder (pictures_folder()), under a new name
// made of the date and time. Returns the line that tells the player where it went,
// or why it could not be written.
std::string write_screenshot(const Screen& screen);

}  // namespace kv

#pragma once

#include <string>

#include "platform/display.h"

namespace kv {

// The screen as the player sees it, as the bytes of a PNG file of its own size: the
// screen's attributes with its palette (an indexed picture), each row compressed
// against the one above it, runs of one value as deflate's repeats. Made without a
// compression library, so that the static Windows program needs none; plain C++, so
// that it is tested on every system.
std::string screen_png(const Screen& screen);

}  // namespace kv

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"

namespace kv {

// Writes the screen as the player sees it to an RGB PNG file in the screen's own
// pixels (640x480, 320x200 or 640x400). Returns an empty string on success, or
// what went wrong.
std::string write_screen_png(const Screen& screen, const std::string& path);

// Writes width * height pixels of red, green, blue and opacity, row by row, to an RGBA
// PNG file. Returns an empty string on success, or what went wrong.
std::string write_rgba_png(int width, int height, const std::vector<std::uint8_t>& rgba,
                           const std::string& path);

}  // namespace kv

#pragma once

#include <SDL.h>

#include <array>

#include "platform/display.h"
#include "platform/window/frame_convert.h"

namespace kv {

// The palette's 6-bit colours as 32-bit pixels of `format`.
ColourTable palette_colours(const SDL_PixelFormat* format, const std::array<Rgb, 256>& palette);

}  // namespace kv

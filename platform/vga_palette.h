#pragma once

#include <array>

#include "platform/display.h"

namespace kv {

// The adapter's 16 colours: the palette of the play screen and the text screen.
std::array<Rgb, 256> default_16_colours();
// The adapter's 256-colour default palette of mode 13: the 16 colours, a 16-step
// grey ramp, nine 24-step hue wheels and eight black entries.
std::array<Rgb, 256> default_256_colours();

}  // namespace kv

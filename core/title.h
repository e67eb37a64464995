#pragma once

#include <array>
#include <optional>

#include "core/game.h"

namespace kv {

// The title and the instructions in the 256-colour mode: typed, pulsing until a key
// is pressed, then faded out. Leaves the key in `last_key`, the pulse level where it
// ended in `loop_index` and 1 in `colour_step`.
void run_title(Game& g);

// One of the 63 steps of the title's fade-out: the colours written to the title's
// attribute 255, the white text's 15 and (while it is still bright enough) the grey
// lines' 7, each as red + 256 green + 65536 blue; and the white's blue component,
// which the game keeps.
struct FadeStep {
  float title = 0;
  float white = 0;
  std::optional<float> grey;
  float colour_step = 0;
};

// The fade-out from the pulse level at which a key ended the pulse.
std::array<FadeStep, 63> title_fade(float pulse_level);

}  // namespace kv

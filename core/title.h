#pragma once

#include "core/game.h"

namespace kv {

// The title and the instructions in the 256-colour mode: typed, pulsing until a key
// is pressed, then faded out. Leaves the key in `last_key`, the pulse level where it
// ended in `loop_index` and 1 in `colour_step`.
void run_title(Game& g);

}  // namespace kv

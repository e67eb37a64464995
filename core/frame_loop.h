#pragma once

#include "core/game.h"

namespace kv {

// One frame of play, in its fixed order.
void frame_step(Game& g);
// Frames, one after another, until the program ends.
[[noreturn]] void frame_loop(Game& g);

}  // namespace kv

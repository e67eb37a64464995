#pragma once

#include "core/game.h"

namespace kv {

// One step of every shot in flight: erase, move 5 up, draw, hit test, free.
void move_shots(Game& g);

}  // namespace kv

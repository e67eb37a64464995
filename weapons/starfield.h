#pragma once

#include "core/game.h"

namespace kv {

// Fifty stars that drift with the ship's forward speed.
void init_stars(Game& g);
void move_stars(Game& g);

}  // namespace kv

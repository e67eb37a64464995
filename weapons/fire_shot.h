#pragma once

#include "core/game.h"

namespace kv {

// Puts a new shot at the ship into the first free slot of the shot table.
void fire_shot(Game& g);

}  // namespace kv

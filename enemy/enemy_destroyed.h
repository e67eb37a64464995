#pragma once

#include "core/game.h"

namespace kv {

// A hit on the enemy: flash, count, level loop, erase and respawn.
void destroy_enemy(Game& g);

}  // namespace kv

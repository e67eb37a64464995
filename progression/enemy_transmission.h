#pragma once

#include "core/game.h"

namespace kv {

// The always-hit laser's beam from the enemy to the ship and the enemy's scolding.
// Every call first clears the last beam; with `fire` other than 0 it then draws a new
// one and types the message, which is blanked again before it returns.
void enemy_transmission(Game& g, float fire);

}  // namespace kv

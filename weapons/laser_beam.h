#pragma once

#include "core/game.h"

namespace kv {

// The deathray: space asks for a beam, counted as a shot fired.
void request_laser_beam(Game& g);
// Draws the asked-for beam from the ship toward the enemy in three stages, or erases
// the beam on the screen. 1 when the beam just drawn lines up with the enemy.
int laser_step(Game& g);

}  // namespace kv

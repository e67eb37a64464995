#pragma once

#include "core/game.h"

namespace kv {

// Searches slots 1..last for the first free one, leaving the search's end in
// fire_slot; 0 when every one of them is in flight.
int find_free_slot(GameState& s, int last);
// Puts a shot at the ship into slot j, sounds the tone that tells the slot and counts
// the shot in flight.
void launch_shot(Game& g, int j);

// Puts a new shot at the ship into the first free slot of the shot table.
void fire_shot(Game& g);

}  // namespace kv

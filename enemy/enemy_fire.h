#pragma once

#include "core/game.h"

namespace kv {

// The enemy's single shot: countdown, firing flash and tones, fall, hit test.
void enemy_fire_step(Game& g);
// The player is hit: message, sound, one energy lost; at zero the death screen.
void player_hit(Game& g);

}  // namespace kv

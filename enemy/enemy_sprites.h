#pragma once

#include "core/game.h"

namespace kv {

// Draws the enemy's two looks once, centred on (50, 50), and captures them into
// enemy_sprite_a (29x15) and enemy_sprite_b (33x25). Leaves the screen cleared.
void build_enemy_sprites(Game& g);

}  // namespace kv

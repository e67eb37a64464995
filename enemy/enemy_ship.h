#pragma once

#include "core/game.h"

namespace kv {

// The one enemy ship: spawning, its weave across the screen, its bounds and its
// two looks drawn from sprites built on first use.
void spawn_enemy(Game& g);
void move_enemy(Game& g);
void clamp_enemy(Game& g);
void draw_enemy(Game& g);
void erase_enemy(Game& g);
void erase_enemy_trail(Game& g);

}  // namespace kv

#include "enemy/enemy_ship.h"

namespace kv {

void spawn_enemy(Game&) {}
void move_enemy(Game&) {}
void clamp_enemy(Game&) {}
void draw_enemy(Game&) {}
void erase_enemy(Game&) {}
void erase_enemy_trail(Game&) {}

}  // namespace kv

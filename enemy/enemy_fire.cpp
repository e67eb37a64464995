#include "enemy/enemy_fire.h"

namespace kv {

void enemy_fire_step(Game&) {}
void player_hit(Game&) {}

}  // namespace kv

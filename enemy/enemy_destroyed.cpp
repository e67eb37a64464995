#include "enemy/enemy_destroyed.h"

namespace kv {

void destroy_enemy(Game&) {}

}  // namespace kv

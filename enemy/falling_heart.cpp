#include "enemy/falling_heart.h"

namespace kv {

void heart_step(Game&) {}

}  // namespace kv

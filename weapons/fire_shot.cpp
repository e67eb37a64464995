#include "weapons/fire_shot.h"

namespace kv {

void fire_shot(Game&) {}

}  // namespace kv

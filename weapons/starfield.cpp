#include "weapons/starfield.h"

namespace kv {

void init_stars(Game&) {}
void move_stars(Game&) {}

}  // namespace kv

#include "weapons/weapon_label.h"

namespace kv {

void show_weapon_label(Game&) {}

}  // namespace kv

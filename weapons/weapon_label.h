#pragma once

#include "core/game.h"

namespace kv {

// Names the selected weapon on the status row.
void show_weapon_label(Game& g);

}  // namespace kv

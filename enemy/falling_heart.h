#pragma once

#include "core/game.h"

namespace kv {

// One frame of the falling heart: alert, schedule, fall, sway, catch or miss.
void heart_step(Game& g);

}  // namespace kv

#pragma once

#include "core/game.h"

namespace kv {

// The cheat keys' effects on the frame's key, for play in cheat mode.
void cheat_keys(Game& g);

}  // namespace kv

#pragma once

#include "core/game.h"

namespace kv {

// The timed shooting gallery: banner, instructions, twenty still enemies and a
// countdown of 13 seconds; hands back a cleared play screen with a new enemy.
void bonus_level(Game& g);

}  // namespace kv

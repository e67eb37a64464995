#pragma once

#include "core/game.h"

namespace kv {

// Builds the play screen: mode 12, the ship and heart sprites, the first enemy, the
// stars, the status line.
void setup_play_screen(Game& g);

}  // namespace kv

#pragma once

#include "core/game.h"

namespace kv {

// The list of cheat keys on the play mode's screen, until a key is pressed.
void cheat_screen(Game& g);

}  // namespace kv

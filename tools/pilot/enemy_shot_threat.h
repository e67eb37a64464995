#pragma once

#include "core/game_state.h"

namespace kv {

// True when the ship, standing at `x` once the coming key is read, still has time to
// be out of the way of the enemy's shot before the shot comes down to it (or is out
// of its way already, or no shot is coming).
bool escapes_enemy_shot(const GameState& s, float x);

}  // namespace kv

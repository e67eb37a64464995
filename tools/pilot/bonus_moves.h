#pragma once

#include "core/game_state.h"
#include "tools/pilot/ship_moves.h"

namespace kv {

// The pilot's move in the bonus level: fire from under a standing enemy that no shot
// in flight will take, else step toward the nearest place under one.
Move bonus_move(const GameState& s);

}  // namespace kv

#pragma once

#include "core/game_state.h"
#include "platform/display.h"
#include "tools/pilot/enemy_watch.h"
#include "tools/pilot/ship_moves.h"

namespace kv {

// The pilot's move in play and in the boss stage: a heart that is in reach is caught,
// otherwise the ship lines up where its shot will meet the enemy and fires, one shot
// at a time, but not at an enemy flashing red (it has just been struck, or fires);
// and it never stands where the enemy's shot would strike it.
Move play_move(const GameState& s, const Screen& screen, const EnemyWatch& watch);

}  // namespace kv

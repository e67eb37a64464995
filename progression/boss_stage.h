#pragma once

#include "core/game.h"

namespace kv {

// The end-of-game boss: its announcement and set-up, the hold the frame loop keeps on
// it, and a player shot's hit on it (the tenth wins the game).
void enter_boss_stage(Game& g);
void hold_boss_stage(Game& g);
void boss_hit(Game& g);

}  // namespace kv

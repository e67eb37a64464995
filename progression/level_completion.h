#pragma once

#include "core/game.h"

namespace kv {

// The step between two levels: announcements, a faster enemy, the bonus level after
// every fifth, the re-energize die, a fresh screen and enemy, and the boss from 30 on.
void complete_level(Game& g);

}  // namespace kv

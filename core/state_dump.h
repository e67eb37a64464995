#pragma once

#include <string>

#include "core/game.h"

namespace kv {

// The state record as JSON, field by field with the game's own names, plus the
// number of frames run: for replays and tests.
std::string state_json(const Game& g);

}  // namespace kv

#pragma once

#include <optional>

#include "core/game_state.h"

namespace kv {

// Where the ship should stand to catch the falling heart, once it is time to go there
// and the ship can still make it; nothing otherwise.
std::optional<float> heart_spot(const GameState& s);

}  // namespace kv

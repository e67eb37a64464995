#pragma once

#include "core/game.h"

namespace kv {

// The praise, the farewell, the tune and a last key; ends the program.
[[noreturn]] void victory_sequence(Game& g);

}  // namespace kv

#pragma once

#include "core/game.h"

namespace kv {

// "You are dead!": resets the game, pulses until a key, ends the program.
[[noreturn]] void death_screen(Game& g);

}  // namespace kv

#pragma once

#include "core/game.h"

namespace kv {

// The program: start-up, the instructions question, the title when asked for, the
// play screen and the frame loop. Ends only by throwing ProgramEnd.
[[noreturn]] void run_program(Game& g);

}  // namespace kv

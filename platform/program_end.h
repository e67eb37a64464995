#pragma once

namespace kv {

// Thrown to end the program from deep inside the game (quit key, death screen,
// victory, the window being closed). main catches it, shuts the platform down and
// returns 0.
struct ProgramEnd {};

}  // namespace kv

#pragma once

namespace kv {

// How the program came to its end: the quit key, the death screen, the victory, or
// from outside the game (the window closed, a scripted run's end).
enum class EndReason { outside, quit, death, victory };

// Thrown to end the program from deep inside the game (quit key, death screen,
// victory, the window being closed). main catches it, shuts the platform down and
// returns 0.
struct ProgramEnd {
  EndReason reason = EndReason::outside;
};

}  // namespace kv

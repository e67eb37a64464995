#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"
#include "platform/program_end.h"

namespace kv {

// How a game ended, as its tables list it: what the status line showed last and how
// the game came to its end.
struct GameResult {
  long long score = 0;
  int level = 0;  // the level the status line showed (`level` + 1)
  std::uint64_t frames = 0;
  bool cheat = false;   // cheat mode was on at the end
  std::string outcome;  // "victory", "death", "quit" or "closed" (the window closed)
};

// The result of the game `g` that ended for `reason`.
GameResult game_result(const Game& g, EndReason reason);
// How a game ended, in a table's word: "victory", "death", "quit" or "closed".
const char* outcome_word(EndReason reason);

}  // namespace kv

/*
 * Condenses the final game state and the end reason into the plain record that result tables list.
 */
#include "core/run/game_result.h"

#include <cmath>

namespace kv {

const char* outcome_word(EndReason reason) {
  switch (reason) {
    case EndReason::victory:
      return "victory";
    case EndReason::death:
      return "death";
    case EndReason::quit:
      return "quit";
    case EndReason::outside:
      break;
  }
  // Reached for outside and for a value matching no case, so the word is never null.
  return "closed";
}

GameResult game_result(const Game& g, EndReason reason) {
  GameResult r;
  r.score = std::llround(g.s.score);
  r.level = static_cast<int>(std::lround(g.s.level)) + 1;
  r.frames = g.frames;
  r.cheat = g.s.cheat_mode == -1;
  r.outcome = outcome_word(reason);
  return r;
}

}  // namespace kv

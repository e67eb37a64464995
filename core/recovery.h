#pragma once

#include "core/game.h"
#include "enemy/enemy_ship.h"
#include "platform/display.h"

namespace kv {

// The program-wide recovery step: a refused display or text operation is answered
// by moving the enemy back into its bounds and performing the operation once more
// with the values as they now stand (so `op` must read them afresh). A second
// refusal skips the operation.
template <class Op>
void clamp_and_retry(Game& g, Op op) {
  if (op() == Status::refused) {
    clamp_enemy(g);
    static_cast<void>(op());
  }
}

}  // namespace kv

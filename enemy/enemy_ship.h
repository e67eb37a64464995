#pragma once

#include "core/game.h"
#include "platform/display.h"

namespace kv {

// The one enemy ship: spawning, its weave across the screen, its bounds and its
// two looks drawn from sprites built on first use.
void spawn_enemy(Game& g);
void move_enemy(Game& g);
void clamp_enemy(Game& g);
void draw_enemy(Game& g);
void erase_enemy(Game& g);
void erase_enemy_trail(Game& g);

// Fills enemy_box, exactly the area of the current look's sprite, with one colour:
// the flashes of a hit and of the enemy firing.
void fill_enemy_box(Game& g, float colour);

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

/*
 * Maps each move to its key, its sideways step and the ship's resulting place.
 */
#include "tools/pilot/ship_moves.h"

#include "platform/keyboard.h"

namespace kv {
namespace {

constexpr float kStep = 10;

}  // namespace

std::string move_key(Move move) {
  switch (move) {
    case Move::left:
      return kKeyLeft;
    case Move::right:
      return kKeyRight;
    case Move::fire:
      return " ";
    case Move::none:
      break;
  }
  return {};
}

float move_step(Move move) {
  if (move == Move::left) return -kStep;
  if (move == Move::right) return kStep;
  return 0;
}

float ship_after(float ship_x, Move move) {
  float x = ship_x + move_step(move);
  if (x < 15) x = 15;
  // From 620 a right step reaches 630 and ends at 622; another ends there too, which steps_out
  // takes as the edge.
  if (x > 624) x = 622;
  return x;
}

Move move_toward(float x, float target) {
  // A gap of exactly 5 still moves; 4 does not.
  if (target - x >= kStep / 2) return Move::right;
  if (x - target >= kStep / 2) return Move::left;
  return Move::none;
}

}  // namespace kv

#pragma once

#include <string>

namespace kv {

// What the pilot can do with the one key a frame reads.
enum class Move { none, left, right, fire };

// The key that makes the move ("" for none).
std::string move_key(Move move);
// Sideways pixels of the move.
float move_step(Move move);
// Where the ship stands after the move, kept in its bounds as play keeps it.
float ship_after(float ship_x, Move move);
// The sideways move that brings the ship from `x` toward `target`: none when it is
// already within half a step of it.
Move move_toward(float x, float target);

}  // namespace kv

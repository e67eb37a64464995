#pragma once

#include "core/game.h"

namespace kv {

// Puts the ship at its place, then, when it moved, clears the rectangle of its old
// image: the ship's 31 pixels across, from 20 above its old reference point to
// `reach_below` under it. Put first and cleared after, so the part of the new image
// over the old rectangle stays blank until the ship is put again.
void draw_ship(Game& g, float reach_below);

}  // namespace kv

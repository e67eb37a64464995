#pragma once

#include "core/game.h"

namespace kv {

// The shape of a player shot centred on (x, y): the selected weapon type's line,
// square, circle or bar, sized by the level (1.5 pixels a side per level), in the
// given colour. Shared by ordinary play and the bonus level.
void draw_shot_shape(Game& g, float x, float y, float colour);

}  // namespace kv

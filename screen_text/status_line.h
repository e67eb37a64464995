#pragma once

#include "core/game.h"

namespace kv {

// Rewrites text row 1: energy, hits/shots, hit percent, level and score (or the
// boss energy); computes the score.
void draw_status_line(Game& g);

}  // namespace kv

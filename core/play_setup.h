#pragma once

#include "core/game.h"

namespace kv {

// Attribute 8's colour in play (red 63, blue 15): the purple of the cheat weapons' beams.
inline constexpr float kBeamColour = 983103;

// Builds the play screen: mode 12, the ship and heart sprites, the first enemy, the
// stars, the status line.
void setup_play_screen(Game& g);

}  // namespace kv

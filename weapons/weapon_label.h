#pragma once

#include "core/game.h"

namespace kv {

// Names the selected weapon on the status row.
void show_weapon_label(Game& g);

// The digit key (1 to 7) that selects the weapon the game has: what the controls' weapon
// steps start from in every window and the page.
int weapon_digit(const Game& g);

}  // namespace kv

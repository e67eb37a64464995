#pragma once

#include "core/game.h"

namespace kv {

// The bonus level's shots live in slots 1..20 of the shot table.
inline constexpr int kBonusShotSlots = 20;

// A shot from the ship into the first free bonus slot; it is not counted as fired.
void fire_bonus_shot(Game& g);
// One pass of the bonus shots: 25 pixels up, white (the laser green), each tested
// against the alive bonus enemies; the smoke missile leaves its squares as a trail.
void move_bonus_shots(Game& g);
// The bonus enemy at enemy_x, enemy_y is shot: flash, count, erase.
void bonus_enemy_hit(Game& g);

}  // namespace kv

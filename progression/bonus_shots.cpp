#include "progression/bonus_shots.h"

#include "enemy/enemy_ship.h"
#include "platform/rounding.h"
#include "screen_text/status_line.h"
#include "weapons/fire_shot.h"
#include "weapons/weapon_shapes.h"

namespace kv {
namespace {

constexpr int kSmokeMissile = 5;
constexpr int kLasers = 6;
constexpr int kBonusShotStep = 25;

int weapon(const GameState& s) {
  return round_even(s.weapon_type);
}

// The box a bonus shot's centre must reach: wider at higher levels, and reaching
// further below the enemy than in ordinary play.
bool hits_bonus_enemy(const GameState& s, float x, float y) {
  const float d = 1.5f * s.level;
  return x + d >= s.enemy_x && y + 15 >= s.enemy_y && x - (d + 24) <= s.enemy_x &&
         y - 10 <= s.enemy_y;
}

// Tests the shot against every alive bonus enemy in order; the first one it meets is
// shot, and the shot is spent.
void hit_test(Game& g, ShotSlot& slot) {
  GameState& s = g.s;
  const float x = slot.x;
  const float y = slot.y;
  for (int e = 1; e <= kBonusEnemies; ++e) {
    if (s.bonus_enemy_y[e] <= 0) continue;
    s.enemy_x = s.bonus_enemy_x[e];
    s.enemy_y = s.bonus_enemy_y[e];
    if (!hits_bonus_enemy(s, x, y)) continue;
    s.bonus_enemy_y[e] = 0;
    const float d = 1.5f * s.level;
    g.p.screen.draw_line(x - d, y, x + d, y, 0);
    draw_shot_shape(g, x, y, 0);
    slot.y = 0;
    bonus_enemy_hit(g);
    return;
  }
}

void move_one(Game& g, ShotSlot& slot) {
  GameState& s = g.s;
  const float x = slot.x;
  if (weapon(s) == kSmokeMissile) {
    // Only a thin black line through the square's lower middle: the squares stay.
    g.p.screen.draw_line(x, static_cast<float>(slot.y) + 3 * s.level, x + 1, slot.y, 0);
  } else {
    draw_shot_shape(g, x, slot.y, 0);
  }
  slot.y = static_cast<std::int16_t>(slot.y - kBonusShotStep);
  draw_shot_shape(g, x, slot.y, weapon(s) == kLasers ? 10 : 15);
  hit_test(g, slot);
  if (slot.y <= 0) {
    slot.y = 0;
    g.p.screen.fill_box(0, 0, 640, 1, 0);
    s.shots_in_flight -= 1;
  }
}

}  // namespace

void fire_bonus_shot(Game& g) {
  const int j = find_free_slot(g.s, kBonusShotSlots);
  if (j == 0) return;  // all twenty in flight
  launch_shot(g, j);
  draw_status_line(g);
}

void move_bonus_shots(Game& g) {
  for (int j = 1; j <= kBonusShotSlots; ++j) {
    ShotSlot& slot = g.s.shot_table[j];
    if (slot.y > 0) move_one(g, slot);
  }
}

void bonus_enemy_hit(Game& g) {
  GameState& s = g.s;
  s.enemy_dir = 1 - s.enemy_dir;
  s.level_hits += 1;
  g.p.screen.fill_box(s.enemy_x + 28, s.enemy_y + 14, s.enemy_x, s.enemy_y, 12);
  g.p.timing.busy_pause(5000);
  g.p.screen.fill_box(s.enemy_x + 28, s.enemy_y + 14, s.enemy_x, s.enemy_y, 0);
  erase_enemy_trail(g);
  draw_status_line(g);
}

}  // namespace kv

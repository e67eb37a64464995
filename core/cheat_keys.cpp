#include "core/cheat_keys.h"

#include <array>
#include <string_view>

#include "core/death_screen.h"
#include "core/settings.h"
#include "enemy/enemy_destroyed.h"
#include "enemy/enemy_fire.h"
#include "enemy/enemy_ship.h"
#include "progression/bonus_level.h"
#include "progression/boss_stage.h"
#include "progression/level_completion.h"

namespace kv {
namespace {

// A cheat weapon switches on alone, switching the other off, or off again.
void toggle_weapon(float& weapon, float& other) {
  if (weapon != -1) {
    weapon = -1;
    other = 0;
  } else {
    weapon = 0;
  }
}

void toggle_always_hit_laser(Game& g) {
  toggle_weapon(g.s.always_hit_laser, g.s.deathray);
}
void toggle_deathray(Game& g) {
  toggle_weapon(g.s.deathray, g.s.always_hit_laser);
}

// The numeric pad's up and down under Num Lock; the frame's clamp keeps the ship in.
void move_up(Game& g) {
  g.s.ship_y -= 10;
}
void move_down(Game& g) {
  g.s.ship_y += 10;
}

void raise_difficulty(Game& g) {
  g.s.enemy_rise += 1;
  g.s.enemy_speed += 1;
}

// The next heart is due at once.
void drop_heart(Game& g) {
  g.s.heart_due_time = 0;
}

struct CheatKey {
  std::string_view key;
  void (*effect)(Game&);
};

// Tried in this order, each against the frame's key as it stands by then.
constexpr std::array<CheatKey, 13> kCheatKeys = {{
    {"a", toggle_always_hit_laser},
    {"b", bonus_level},
    {"e", enter_boss_stage},
    {"8", move_up},
    {"2", move_down},
    {"z", destroy_enemy},
    {"n", spawn_enemy},
    {"k", death_screen},
    {"+", complete_level},
    {"h", player_hit},
    {"i", raise_difficulty},
    {"-", drop_heart},
    {kCheatKeyText, toggle_deathray},
}};

}  // namespace

void cheat_keys(Game& g) {
  for (const CheatKey& c : kCheatKeys) {
    if (g.s.last_key == c.key) c.effect(g);
  }
}

}  // namespace kv

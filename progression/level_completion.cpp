#include "progression/level_completion.h"

#include <cmath>
#include <string>

#include "enemy/enemy_ship.h"
#include "progression/bonus_level.h"
#include "progression/boss_stage.h"
#include "screen_text/status_line.h"
#include "screen_text/text_effects.h"

namespace kv {
namespace {

// Every fifth completed level is followed by a bonus level.
constexpr float kLevelsPerBonus = 5;
// From level 30 on the boss takes the enemy's place.
constexpr float kBossLevel = 30;

void announce(Game& g, const std::string& text, float delay, float row, float colour) {
  reveal_text(g.p, text, delay, row, 1, colour);
}

// From level 15 on a full energy of 10 may be given back: the die is thrown only from
// level 16, so the first completion at 15 finds it still at 0.
void reenergize(Game& g) {
  GameState& s = g.s;
  if (s.level >= 16) s.reenergize_roll = std::floor(g.p.random.random_unit() * 5.0f);
  if (s.level < 15 || s.reenergize_roll != 0) return;
  announce(g, "!!!!!!!!!", 800, 4, 12);
  announce(g, "YOU HAVE BEEN RE-ENERGIZED", 1500, 5, 14);
  announce(g, "!!!!!!!!!", 800, 6, 12);
  s.energy = 10;
}

}  // namespace

void complete_level(Game& g) {
  GameState& s = g.s;
  s.levels_in_cycle += 1;
  s.enemy_speed += 0.009f;
  s.enemy_rise += 0.01f;
  g.p.screen.clear_screen();
  s.level = s.levels_in_cycle + s.bonus_cycle_base;

  announce(g, "LEVEL" + number_text(s.level) + " COMPLETED.", 1000, 4, 7);
  if (s.levels_in_cycle < kLevelsPerBonus) {
    announce(g, "PREPARE FOR LEVEL" + number_text(s.level + 1) + "!", 1200, 5, 7);
  } else {
    announce(g, "PREPARE FOR BONUS LEVEL!", 1200, 5, 14);
    s.bonus_cycle_base += kLevelsPerBonus;
    // A subtraction: a loaded game may hold more than five, and comes back here.
    s.levels_in_cycle -= kLevelsPerBonus;
    bonus_level(g);
  }
  s.level = s.levels_in_cycle + s.bonus_cycle_base;

  reenergize(g);
  g.p.timing.busy_pause(10000);
  g.p.screen.clear_screen();
  draw_status_line(g);
  spawn_enemy(g);
  if (s.level >= kBossLevel) enter_boss_stage(g);
}

}  // namespace kv

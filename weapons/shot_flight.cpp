#include "weapons/shot_flight.h"

#include "enemy/enemy_destroyed.h"
#include "enemy/enemy_ship.h"
#include "platform/rounding.h"
#include "progression/boss_stage.h"
#include "screen_text/status_line.h"
#include "weapons/weapon_shapes.h"

namespace kv {
namespace {

constexpr int kSmokeMissile = 5;

// The missile leaves its old square as grey smoke with a black outline inside it: the
// outline shares the square's left edge, its other edges lie closer to the centre.
void leave_smoke(Game& g, float x, float y) {
  const float level = g.s.level;
  const float d = 1.5f * level;
  draw_shot_shape(g, x, y, 7);
  clamp_and_retry(
      g, [&] { return g.p.screen.draw_box(x - d, y - level, x + level + 1, y + level + 1, 0); });
}

// Only the shot's centre counts, against the enemy's zone (its upper left part for
// look A, its whole sprite for look B).
bool in_hit_zone(const GameState& s, float x, float y) {
  const float k = s.enemy_kind;
  return s.enemy_x <= x && x <= s.enemy_x + 24 + 8 * k && s.enemy_y <= y &&
         y <= s.enemy_y + 10 + 14 * k;
}

}  // namespace

void move_shots(Game& g) {
  GameState& s = g.s;
  for (int i = 1; i <= kShotSlots; ++i) {
    ShotSlot& slot = s.shot_table[i];
    if (slot.y <= 0) continue;
    const float x = slot.x;
    if (round_even(s.weapon_type) == kSmokeMissile) {
      leave_smoke(g, x, slot.y);
    } else {
      draw_shot_shape(g, x, slot.y, 0);
    }
    slot.y = static_cast<std::int16_t>(slot.y - 5);
    const float y = slot.y;
    draw_shot_shape(g, x, y, 10);
    bool ended = false;
    if (in_hit_zone(s, x, y)) {
      draw_shot_shape(g, x, y, 0);
      slot.y = 0;
      ended = true;
      if (s.boss_active != 0) {
        boss_hit(g);
      } else {
        destroy_enemy(g);
      }
    }
    // A hit that completed a level may have run the bonus level, which fires into
    // these same slots: the hit shot has ended all the same, and a bonus shot now in
    // its slot flies on.
    if (ended || slot.y <= 0) {
      if (slot.y < 0) slot.y = 0;
      // The top strip, where the last image of a shot leaving the screen may lie.
      clamp_and_retry(g, [&] { return g.p.screen.fill_box(0, 0, 640, 1, 0); });
      s.shots_in_flight -= 1;
      draw_status_line(g);
    }
  }
}

}  // namespace kv

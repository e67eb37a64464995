#include "enemy/enemy_destroyed.h"

#include "enemy/enemy_ship.h"
#include "progression/level_completion.h"
#include "screen_text/status_line.h"

namespace kv {

void destroy_enemy(Game& g) {
  GameState& s = g.s;
  // The smoke missile cannot harm look A, whatever hit it.
  if (s.enemy_kind == 0 && s.weapon_type == 5) return;

  // The next enemy sets off the other way.
  s.enemy_dir = s.enemy_dir == 0 ? 1.0f : 0.0f;
  s.level_hits += 1;

  fill_enemy_box(g, 12);
  g.p.timing.busy_pause(1000);

  while (s.level_hits >= 10) {
    // A count too large to go down by ten would bank for ever.
    if (s.level_hits - 10 == s.level_hits) break;
    s.banked_hits += 10;
    s.level_hits -= 10;
    complete_level(g);
  }

  erase_enemy(g);
  spawn_enemy(g);
  draw_status_line(g);
}

}  // namespace kv

#include "weapons/fire_shot.h"

#include "platform/rounding.h"
#include "screen_text/status_line.h"

namespace kv {

int find_free_slot(GameState& s, int last) {
  for (s.fire_slot = 1; s.fire_slot <= static_cast<float>(last); s.fire_slot += 1) {
    if (s.shot_table[static_cast<int>(s.fire_slot)].y <= 0) return static_cast<int>(s.fire_slot);
  }
  return 0;
}

void launch_shot(Game& g, int j) {
  GameState& s = g.s;
  s.shot_table[j].x = to_int16(s.ship_x);
  s.shot_table[j].y = to_int16(s.ship_y);
  // The pitch tells the slot: 1020 Hz for the first, 20 Hz higher for each next one.
  g.p.sound.play_tone(static_cast<float>(j) * 20 + 1000, 0.3f);
  s.shots_in_flight += 1;
}

void fire_shot(Game& g) {
  const int j = find_free_slot(g.s, kShotSlots);
  if (j == 0) return;  // every slot in flight: the press is lost
  launch_shot(g, j);
  g.s.shots_fired += 1;
  draw_status_line(g);
}

}  // namespace kv

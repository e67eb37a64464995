#include "weapons/fire_shot.h"

#include "platform/rounding.h"
#include "screen_text/status_line.h"

namespace kv {

void fire_shot(Game& g) {
  GameState& s = g.s;
  for (s.fire_slot = 1; s.fire_slot <= kShotSlots; s.fire_slot += 1) {
    if (s.shot_table[static_cast<int>(s.fire_slot)].y <= 0) break;
  }
  if (s.fire_slot > kShotSlots) return;  // every slot in flight: the press is lost
  const int j = static_cast<int>(s.fire_slot);
  s.shot_table[j].x = to_int16(s.ship_x);
  s.shot_table[j].y = to_int16(s.ship_y);
  // The pitch tells the slot: 1020 Hz for the first, 20 Hz higher for each next one.
  g.p.sound.play_tone(static_cast<float>(j) * 20 + 1000, 0.3f);
  s.shots_fired += 1;
  s.shots_in_flight += 1;
  draw_status_line(g);
}

}  // namespace kv

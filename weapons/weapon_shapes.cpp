/*
 * Draws a player shot with one screen call picked by the rounded weapon type; move_shots erases by
 * drawing again in colour 0, so type and level must not change in between or pixels stay behind.
 */
#include "weapons/weapon_shapes.h"

#include "enemy/enemy_ship.h"
#include "platform/rounding.h"

namespace kv {

void draw_shot_shape(Game& g, float x, float y, float colour) {
  Screen& screen = g.p.screen;
  // At level 2, d is 3 and the flat line runs from x - 3 to x + 4, one pixel further right than
  // left.
  const float d = 1.5f * g.s.level;
  switch (round_even(g.s.weapon_type)) {
    case 0:  // FLAT L
      clamp_and_retry(g, [&] { return screen.draw_line(x - d, y, x + d + 1, y, colour); });
      break;
    case 1:  // DIAG L
      clamp_and_retry(g,
                      [&] { return screen.draw_line(x - d, y - d, x + d + 1, y + d + 1, colour); });
      break;
    case 2:  // EMP B
      clamp_and_retry(g,
                      [&] { return screen.draw_box(x - d, y - d, x + d + 1, y + d + 1, colour); });
      break;
    case 3:  // FIL B
    case 5:  // SMOKE MISSLE
      clamp_and_retry(g,
                      [&] { return screen.fill_box(x - d, y - d, x + d + 1, y + d + 1, colour); });
      break;
    case 4:  // CIRC
      clamp_and_retry(g, [&] { return screen.draw_circle(x, y, d + 1, colour, 1.0f); });
      break;
    case 6:  // LASERS: the same 2 x 9 bar at every level
      clamp_and_retry(g, [&] { return screen.fill_box(x, y - 4, x + 1, y + 4, colour); });
      break;
    // Any other type draws nothing, yet move_shots still moves and hit-tests the shot.
    default:
      break;
  }
}

}  // namespace kv

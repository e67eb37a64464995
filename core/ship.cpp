/*
 * Draws the ship and blanks its old place with colour 0 after a move.
 */
#include "core/ship.h"

#include "enemy/enemy_ship.h"

namespace kv {

void draw_ship(Game& g, float reach_below) {
  GameState& s = g.s;
  Screen& screen = g.p.screen;
  // Coordinates are read inside the lambda, so a retry uses the clamped ones.
  clamp_and_retry(g,
                  [&] { return screen.put_sprite(s.ship_x - 15, s.ship_y - 20, s.ship_sprite); });
  if (s.ship_x != s.prev_ship_x || s.ship_y != s.prev_ship_y) {
    clamp_and_retry(g, [&] {
      return screen.fill_box(s.prev_ship_x - 15, s.prev_ship_y + reach_below, s.prev_ship_x + 15,
                             s.prev_ship_y - 20, 0);
    });
  }
}

}  // namespace kv

#include "weapons/laser_beam.h"

#include "screen_text/status_line.h"

namespace kv {
namespace {

// The beam hits whenever the ship stands under (or over) the enemy's hit zone,
// however far apart they are.
bool lined_up(const GameState& s) {
  return s.enemy_x <= s.ship_x && s.ship_x <= s.enemy_x + 24.0f + 8.0f * s.enemy_kind;
}

// Where the beam stops: inside the enemy on a hit; otherwise past the bottom row when
// the enemy is below the ship, or in the status row's last two pixel rows.
float far_end(const GameState& s, bool hit) {
  if (hit) return s.enemy_y + 10.0f;
  return s.ship_y < s.enemy_y ? 480.0f : 14.0f;
}

}  // namespace

void request_laser_beam(Game& g) {
  g.s.laser_state = 1;
  g.s.shots_fired += 1;
  draw_status_line(g);
}

int laser_step(Game& g) {
  GameState& s = g.s;
  Screen& screen = g.p.screen;
  if (s.laser_state == 0) {
    const auto& r = s.laser_rect;
    screen.fill_box(r[0], r[1], r[2], r[3], 0);
    s.laser_state = -1;
    return 0;
  }
  s.laser_state -= 1;

  const bool hit = lined_up(s);
  const float end_y = far_end(s, hit);
  const float x = s.ship_x;
  // A red line, widened to a red outline three pixels wide, filled dark grey.
  screen.draw_line(x, end_y, x, s.ship_y, 4);
  g.p.timing.wait_seconds(0.05f);
  screen.draw_box(x - 1.0f, end_y, x + 1.0f, s.ship_y, 4);
  g.p.timing.wait_seconds(0.05f);
  screen.fill_box(x - 1.0f, end_y, x + 1.0f, s.ship_y, 8);
  s.laser_rect = {x - 1.0f, end_y, x + 1.0f, s.ship_y};
  return hit ? 1 : 0;
}

}  // namespace kv

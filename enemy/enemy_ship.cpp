#include "enemy/enemy_ship.h"

#include <cmath>

#include "enemy/enemy_sprites.h"
#include "screen_text/status_line.h"

namespace kv {

void spawn_enemy(Game& g) {
  GameState& s = g.s;
  s.enemy_speed += 0.005f;
  s.enemy_rise += 0.007f;
  s.enemy_x = std::floor(g.p.random.random_unit() * 600.0f) + 20.0f;
  s.enemy_y = std::floor(g.p.random.random_unit() * 440.0f) + 10.0f;
  clamp_enemy(g);
  s.enemy_kind = g.p.random.random_unit() < 0.45f ? 1.0f : 0.0f;
  draw_enemy(g);
}

void move_enemy(Game& g) {
  GameState& s = g.s;
  s.enemy_speed_bonus = s.shots_in_flight == 0 ? -0.03f : 0.0f;
  erase_enemy_trail(g);

  const float step = s.enemy_speed + s.enemy_speed_bonus;
  if (s.enemy_dir == 0) {
    s.enemy_x -= step;
  } else {
    s.enemy_x += step;
  }

  // It turns one pixel inside its bounds and climbs a little after each turn.
  if (s.enemy_x < 2) {
    s.enemy_dir = 1;
    s.enemy_climb = 10;
  }
  if (s.enemy_x > 604) {
    s.enemy_dir = 0;
    s.enemy_climb = 10;
  }

  // Flying forward fast pulls the enemy down toward the player, flying backward
  // pushes it up. The lower limit is measured with the look's width term.
  s.enemy_drift = 0;
  if (!(s.scroll_speed > -2 && s.scroll_speed < 2)) {
    if (s.enemy_y + 28.0f + 4.0f * s.enemy_kind < 350 && s.scroll_speed > 1) {
      s.enemy_drift = s.scroll_speed / 50.0f;
    } else if (s.enemy_y > 50 && s.scroll_speed < -1) {
      s.enemy_drift = s.scroll_speed / 50.0f;
    }
  }

  if (s.enemy_climb > 0) {
    const float climb = 0.3f + s.enemy_rise + s.enemy_speed_bonus;
    s.enemy_climb -= climb;
    s.enemy_y -= climb;
  } else {
    s.enemy_y = s.enemy_y - s.enemy_rise + s.enemy_speed_bonus + s.enemy_drift;
  }

  clamp_enemy(g);
  draw_enemy(g);
}

void clamp_enemy(Game& g) {
  GameState& s = g.s;
  if (s.enemy_x < 1) s.enemy_x = 1;
  if (s.enemy_x > 605) s.enemy_x = 605;
  if (s.enemy_y < 15) s.enemy_y = 15;
  if (s.enemy_y > 420) s.enemy_y = 420;
}

void draw_enemy(Game& g) {
  GameState& s = g.s;
  if (s.enemy_sprites_ready == 0) {
    // The first enemy ever drawn builds the looks and then spawns afresh, so the
    // first enemy of a run is the second spawn.
    build_enemy_sprites(g);
    draw_status_line(g);
    spawn_enemy(g);
    return;
  }
  if (s.enemy_x < 0) s.enemy_x = 0;
  if (s.enemy_x > 635) s.enemy_x = 635;
  // A put reaching past the screen edge is refused; the enemy is clamped back into
  // its bounds and put again.
  clamp_and_retry(g, [&g] {
    const GameState& now = g.s;
    const Sprite& look = now.enemy_kind == 0 ? now.enemy_sprite_a : now.enemy_sprite_b;
    return g.p.screen.put_sprite(now.enemy_x, now.enemy_y, look);
  });
}

void erase_enemy(Game& g) {
  const GameState& s = g.s;
  const float k = s.enemy_kind;
  g.p.screen.fill_box(s.enemy_x - 2.0f, s.enemy_y - 2.0f, s.enemy_x + 31.0f + 4.0f * k,
                      s.enemy_y + 16.0f + 10.0f * k, 0.0f);
}

void erase_enemy_trail(Game& g) {
  const GameState& s = g.s;
  Screen& screen = g.p.screen;
  const float x = s.enemy_x;
  const float y = s.enemy_y;
  const float k = s.enemy_kind;
  screen.draw_box(x - 1.0f, y - 1.0f, x + 29.0f + 4.0f * k, y + 15.0f + 10.0f * k, 0.0f);
  screen.draw_box(x - 2.0f, y - 2.0f, x + 30.0f + 4.0f * k, y + 16.0f + 10.0f * k, 0.0f);
  // One pixel further out on the left and at the bottom only.
  screen.draw_box(x - 3.0f, y - 2.0f, x + 30.0f + 4.0f * k, y + 17.0f + 10.0f * k, 0.0f);
}

void fill_enemy_box(Game& g, float colour) {
  const GameState& s = g.s;
  const float k = s.enemy_kind;
  g.p.screen.fill_box(s.enemy_x, s.enemy_y, s.enemy_x + 28.0f + 4.0f * k,
                      s.enemy_y + 14.0f + 10.0f * k, colour);
}

}  // namespace kv

#include "enemy/enemy_fire.h"

#include <cmath>
#include <string>

#include "core/death_screen.h"
#include "enemy/enemy_ship.h"
#include "screen_text/text_effects.h"

namespace kv {
namespace {

// While the enemy has no shot on the screen its shot's height is held here.
constexpr float kIdleShotY = 123;
// A shot whose lower end reaches this row has left the screen.
constexpr float kBottom = 470;

// The shot: a 2x8 bar whose lower end is at enemy_shot_y.
void draw_enemy_shot(Game& g, float colour) {
  const GameState& s = g.s;
  g.p.screen.fill_box(s.enemy_shot_x, s.enemy_shot_y, s.enemy_shot_x + 1.0f, s.enemy_shot_y - 7.0f,
                      colour);
}

void fire(Game& g) {
  GameState& s = g.s;
  s.enemy_shot_x = std::floor(s.enemy_x + 12.0f);
  s.enemy_shot_y = std::floor(s.enemy_y + 10.0f);
  s.enemy_shot_active = 1;

  for (int flash = 0; flash < 2; ++flash) {
    fill_enemy_box(g, 14);
    g.p.timing.busy_pause(500);
    fill_enemy_box(g, 12);
    g.p.timing.busy_pause(2000);
  }
  draw_enemy(g);

  g.p.sound.play_tone(50, 0.5f);
  g.p.sound.play_tone(51, 0.5f);
  g.p.sound.play_tone(149, 0.5f);
}

bool shot_hits_ship(const GameState& s) {
  return s.enemy_shot_x - 13.0f <= s.ship_x && s.ship_x <= s.enemy_shot_x + 13.0f &&
         s.enemy_shot_y - 5.0f <= s.ship_y && s.ship_y <= s.enemy_shot_y + 20.0f;
}

}  // namespace

void enemy_fire_step(Game& g) {
  GameState& s = g.s;
  // The countdown stands still while a shot is in flight.
  if (s.enemy_fire_timer < 0 || s.enemy_shot_active == 1) s.enemy_fire_timer = -1;
  s.enemy_fire_timer += 1;

  if (s.enemy_fire_timer >= 100.0f - s.level - s.enemy_fire_boost && s.enemy_shot_active != 1) {
    fire(g);
  }

  if (s.enemy_shot_active != 1) {
    s.enemy_shot_y = kIdleShotY;
    return;
  }

  // A shot fired just now is first blanked at its start, which cuts a notch into
  // the enemy until the enemy is drawn again.
  draw_enemy_shot(g, 0);
  s.enemy_shot_y += 4.0f + std::floor(s.level / 4.0f) + s.enemy_fire_boost;
  draw_enemy_shot(g, 12);

  if (s.enemy_shot_y >= kBottom) {
    s.enemy_fire_timer = s.enemy_fire_reload;
    s.enemy_shot_active = 0;
    draw_enemy_shot(g, 0);
    return;
  }

  if (shot_hits_ship(s)) {
    draw_enemy_shot(g, 0);
    player_hit(g);
    s.enemy_fire_timer = 0;
    s.enemy_shot_active = 0;
  }
}

void player_hit(Game& g) {
  GameState& s = g.s;
  Text& text = g.p.text;
  text.locate_text(1, 1);
  text.print_line(std::string(75, ' '));
  // The hit sound and pause: the green block steps over two blanks.
  reveal_text(g.p, "  ", 1, 1, 1, 0);
  text.locate_text(1, 1);
  text.print_line("You've been hit!!");
  text.set_text_color(15);

  s.energy -= 1;
  if (s.energy <= 0) death_screen(g);
}

}  // namespace kv

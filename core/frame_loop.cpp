#include "core/frame_loop.h"

#include <string>

#include "core/cheat_keys.h"
#include "core/save_game.h"
#include "core/ship.h"
#include "enemy/enemy_destroyed.h"
#include "enemy/enemy_fire.h"
#include "enemy/enemy_ship.h"
#include "enemy/falling_heart.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "progression/boss_stage.h"
#include "progression/enemy_transmission.h"
#include "weapons/fire_shot.h"
#include "weapons/laser_beam.h"
#include "weapons/shot_flight.h"
#include "weapons/starfield.h"
#include "weapons/weapon_label.h"

namespace kv {
namespace {

// The numeric value of a key: a digit's value, 0 for any other key.
int key_value(const std::string& key) {
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return key[0] - '0';
  return 0;
}

// Up and down change the forward speed one step, skipping 0; "\" brings it back to 1.
void speed_keys(GameState& s) {
  s.prev_scroll_speed = s.scroll_speed;
  if (s.last_key == kKeyUp) s.scroll_speed += 1;
  if (s.last_key == kKeyDown) s.scroll_speed -= 1;
  if (s.last_key == "\\") s.scroll_speed = 1;
  if (s.prev_scroll_speed == 1 && s.scroll_speed == 0) s.scroll_speed = -1;
  if (s.prev_scroll_speed == -1 && s.scroll_speed == 0) s.scroll_speed = 1;
  if (s.scroll_speed < -10) s.scroll_speed = -10;
  if (s.scroll_speed > 10) s.scroll_speed = 10;
}

// The digit keys 1 to 7 pick the weapon, but never while a shot is on the screen.
void weapon_keys(Game& g) {
  GameState& s = g.s;
  const int v = key_value(s.last_key);
  if (v <= 0 || v >= 8) return;
  if (s.shots_in_flight == 0) {
    s.weapon_type = static_cast<float>(v - 1);
    return;
  }
  clamp_and_retry(g, [&] { return g.p.text.locate_text(1, 1); });
  g.p.text.print_line("You can't change your weapon type when there is a bullet on the screen!");
}

// Space fires an ordinary shot, or the cheat weapon in use: the deathray asks for a
// beam; the always-hit laser beams at the enemy and destroys it at once.
void fire_key(Game& g) {
  GameState& s = g.s;
  if (s.always_hit_laser != -1 && s.deathray != -1) {
    fire_shot(g);
  } else if (s.deathray == -1) {
    request_laser_beam(g);
  } else {
    enemy_transmission(g, 1);
    destroy_enemy(g);
    s.shots_fired += 1;
  }
}

// The frame's one key, through each test in turn.
void act_on_key(Game& g) {
  GameState& s = g.s;
  if (s.laser_state == -1) {  // the ship holds still under a deathray beam
    if (s.last_key == kKeyLeft) s.ship_x -= 10;
    if (s.last_key == kKeyRight) s.ship_x += 10;
  }
  speed_keys(s);
  if (s.last_key == " ") fire_key(g);
  if (s.last_key == "s") save_game(g);
  if (s.last_key == "l") load_game(g);
  weapon_keys(g);
  if (s.cheat_mode == -1) cheat_keys(g);
}

void clamp_ship(GameState& s) {
  if (s.ship_x < 15) s.ship_x = 15;
  if (s.ship_x > 624) s.ship_x = 622;
  if (s.ship_y < 25) s.ship_y = 25;
  if (s.ship_y > 460) s.ship_y = 460;
}

}  // namespace

void frame_step(Game& g) {
  GameState& s = g.s;
  g.p.timing.busy_pause(5000);
  g.p.timing.wait_pit_cycles(1);
  move_stars(g);
  heart_step(g);
  if (s.laser_state > -1 && laser_step(g) == 1) destroy_enemy(g);
  if (s.always_hit_laser == -1) enemy_transmission(g, 0);
  s.prev_weapon_type = s.weapon_type;
  s.prev_ship_x = s.ship_x;
  s.prev_ship_y = s.ship_y;
  s.last_key = g.p.keyboard.poll_key();
  if (s.last_key == "q" || s.last_key == "Q") throw ProgramEnd{EndReason::quit};
  act_on_key(g);
  if (s.weapon_type != s.prev_weapon_type) show_weapon_label(g);
  clamp_ship(s);
  draw_ship(g, 0);
  move_enemy(g);
  move_shots(g);
  enemy_fire_step(g);
  if (s.boss_active != 0) hold_boss_stage(g);
  ++g.frames;
}

void frame_loop(Game& g) {
  for (;;) frame_step(g);
}

}  // namespace kv

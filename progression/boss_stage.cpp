#include "progression/boss_stage.h"

#include "core/play_setup.h"
#include "enemy/enemy_ship.h"
#include "progression/victory.h"
#include "screen_text/status_line.h"

namespace kv {
namespace {

constexpr float kBossEnergy = 10;
constexpr float kBossKnockBack = 100;
// Light violet: red 63, green 31, blue 63.
constexpr float kAnnouncementBackground = 4136767;

// "You are at the boss!" in black on light violet in the 256-colour mode, until a key.
void announce_boss(Game& g) {
  Screen& screen = g.p.screen;
  Text& text = g.p.text;
  screen.clear_screen();
  clamp_and_retry(g, [&] { return screen.set_screen_mode(13); });
  clamp_and_retry(g, [&] { return screen.set_palette(0, kAnnouncementBackground); });
  clamp_and_retry(g, [&] { return screen.set_palette(1, 0); });
  clamp_and_retry(g, [&] { return text.set_text_color(1); });
  clamp_and_retry(g, [&] { return text.locate_text(12, 10); });
  text.print_line("You are at the boss!");
  g.p.keyboard.wait_key();
}

}  // namespace

void enter_boss_stage(Game& g) {
  GameState& s = g.s;
  announce_boss(g);
  Screen& screen = g.p.screen;
  // The mode change brings back the standard palette: the beams' colour is set again.
  clamp_and_retry(g, [&] { return screen.set_screen_mode(12); });
  clamp_and_retry(g, [&] { return screen.set_palette(8, kBeamColour); });
  s.boss_energy = kBossEnergy;
  s.energy += 5;
  s.boss_active = 1;
  s.enemy_fire_reload = 101;
  s.level = 2;
  s.enemy_fire_boost = 50;
  s.enemy_kind = 0;
  s.enemy_x = 20;
  s.enemy_y = 20;
  draw_status_line(g);
  draw_enemy(g);
}

void hold_boss_stage(Game& g) {
  GameState& s = g.s;
  s.boss_active = 1;
  s.enemy_fire_reload = 101;
  s.enemy_kind = 0;
}

void boss_hit(Game& g) {
  GameState& s = g.s;
  s.enemy_dir = 1 - s.enemy_dir;
  s.level_hits += 1;
  fill_enemy_box(g, 12);
  erase_enemy(g);
  // Knocked a hundred pixels the way it now flies; the next move brings it back
  // inside its bounds.
  s.enemy_x += s.enemy_dir == 1 ? kBossKnockBack : -kBossKnockBack;
  g.p.timing.busy_pause(1000);
  // Still shows the energy from before this hit.
  draw_status_line(g);
  s.boss_energy -= 1;
  if (s.boss_energy > 0) return;
  victory_sequence(g);
}

}  // namespace kv

#include "progression/bonus_level.h"

#include <cmath>

#include "core/ship.h"
#include "enemy/enemy_ship.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "platform/rounding.h"
#include "progression/bonus_shots.h"
#include "screen_text/status_line.h"
#include "screen_text/text_effects.h"

namespace kv {
namespace {

// The banner and the countdown have no pause of their own; each of their passes costs
// this many pause steps, so that they run at the same speed on every machine: the
// banner's 10001 colour steps about 3 seconds, a countdown pass about one frame of
// play (a bonus shot then crosses the screen in about 0.3 seconds).
constexpr float kBannerPassSteps = 91;
constexpr float kCountdownPassSteps = 5000;

constexpr float kSecondsPerDay = 86400;
constexpr float kAnnouncedSeconds = 13;

// "BONUS!" on rows 1 to 3 in three neighbouring colours, stepping through colours 1 to
// 13, until a key or the last step.
void banner(Game& g) {
  const KeyWaitScope waiting(g.p.keys, KeyWait::any_key);
  GameState& s = g.s;
  Text& text = g.p.text;
  g.p.screen.clear_screen();
  for (float step = 0; !(step > 1000); step += 0.1f) {
    s.colour_step += 1;
    if (s.colour_step == 14) s.colour_step = 1;
    clamp_and_retry(g, [&] { return text.locate_text(1, 1); });
    for (float shade = 0; shade < 3; ++shade) {
      clamp_and_retry(g, [&] { return text.set_text_color(s.colour_step + shade); });
      text.print_line("BONUS!");
    }
    g.p.timing.busy_pause(kBannerPassSteps);
    if (!g.p.keyboard.poll_key().empty()) return;
  }
}

void instructions(Game& g) {
  Text& text = g.p.text;
  text.set_text_color(15);
  text.print_line("Try to shoot as many enemies as you can in 13 seconds");
  text.print_line(
      "When you fire a laser, it doesn't count as a shot fired, but it counts as a hit if you "
      "hit an enemy.");
  g.p.keyboard.flush_keys();
  g.p.keyboard.wait_key();
}

void scatter_bonus_stars(Game& g) {
  Random& random = g.p.random;
  for (int i = 0; i < 500; ++i) {
    const float x = std::floor(random.random_unit() * 620) + 10;
    const float y = std::floor(random.random_unit() * 630) + 10;
    // Colour 31 paints white on the 16-colour screen; stars below it are not seen.
    g.p.screen.plot_point(x, y, 31);
  }
}

void place_bonus_enemies(Game& g) {
  GameState& s = g.s;
  s.enemy_kind = 0;
  for (int i = 1; i <= kBonusEnemies; ++i) {
    s.enemy_x = std::floor(g.p.random.random_unit() * 600) + 20;
    s.enemy_y = std::floor(g.p.random.random_unit() * 440) + 10;
    clamp_enemy(g);
    draw_enemy(g);
    s.bonus_enemy_x[i] = s.enemy_x;
    s.bonus_enemy_y[i] = s.enemy_y;
  }
}

// Seconds since the countdown started; the time of day starts again at midnight.
float seconds_gone(Game& g) {
  float gone = g.p.timing.clock_seconds() - g.s.bonus_start_time;
  if (gone < 0) gone += kSecondsPerDay;
  return gone;
}

void show_time_left(Game& g) {
  Text& text = g.p.text;
  clamp_and_retry(g, [&] { return text.locate_text(2, 1); });
  text.print_text("Time left:");
  text.print_line(number_item(g.s.bonus_time_left));
}

// The ship only moves sideways here, a little further from the edges than in play.
void clamp_bonus_ship(GameState& s) {
  if (s.ship_x < 20) s.ship_x = 20;
  if (s.ship_x > 620) s.ship_x = 620;
  if (s.ship_y < 25) s.ship_y = 25;
  if (s.ship_y > 460) s.ship_y = 460;
}

void countdown_pass(Game& g) {
  GameState& s = g.s;
  g.p.timing.busy_pause(kCountdownPassSteps);
  s.bonus_time_left = static_cast<std::int16_t>(round_even(kAnnouncedSeconds - seconds_gone(g)));
  show_time_left(g);
  s.prev_ship_y = s.ship_y;
  s.prev_ship_x = s.ship_x;
  s.last_key = g.p.keyboard.poll_key();
  if (s.last_key == kKeyLeft) s.ship_x -= 10;
  if (s.last_key == kKeyRight) s.ship_x += 10;
  if (s.last_key == " ") fire_bonus_shot(g);
  if (s.last_key == "q") throw ProgramEnd{EndReason::quit};
  clamp_bonus_ship(s);
  draw_ship(g, 10);  // the old rectangle reaches 10 pixels further down than in play
  move_bonus_shots(g);
}

void ending(Game& g) {
  GameState& s = g.s;
  g.p.screen.clear_screen();
  reveal_text(g.p, "BONUS LEVEL COMPLETED.", 1000, 4, 1, 7);
  reveal_text(g.p, "PREPARE FOR LEVEL" + number_text(s.level + 1) + "!", 1200, 5, 1, 7);
  g.p.timing.busy_pause(10000);
  g.p.screen.clear_screen();
  draw_status_line(g);
  spawn_enemy(g);
}

}  // namespace

void bonus_level(Game& g) {
  GameState& s = g.s;
  banner(g);
  instructions(g);
  g.p.screen.clear_screen();
  g.p.text.set_text_color(15);
  scatter_bonus_stars(g);
  place_bonus_enemies(g);
  s.bonus_start_time = g.p.timing.clock_seconds();
  do {
    countdown_pass(g);
  } while (s.bonus_time_left > 0);
  ending(g);
}

}  // namespace kv

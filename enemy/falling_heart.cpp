#include "enemy/falling_heart.h"

#include <cmath>
#include <string_view>

#include "enemy/enemy_ship.h"
#include "screen_text/status_line.h"
#include "screen_text/text_effects.h"

namespace kv {
namespace {

// The heart of the character set and the alert typed before a heart comes.
constexpr std::string_view kAlert = "\x03 approaching!";

constexpr float kDay = 86400.0f;
// No heart is ever put further ahead than 105 seconds (and a hair for the clock's
// rounding).
constexpr float kFurthestAhead = 106.0f;

// Seconds since the next heart became due (negative while it is still to come). The
// clock starts again at 0 at midnight, so the difference is taken round the clock: a
// due time up to 106 seconds ahead, tonight or just after midnight, is still to come;
// any other has passed, however long the game was held up (a save prompt left open
// for hours). A due time of 0, as a game starts with and as the cheat key sets, means
// at once whatever the time of day.
float seconds_past_due(float clock, float due) {
  if (due == 0.0f) return kDay;
  float d = std::fmod(clock - due, kDay);
  if (d < -kFurthestAhead) d += kDay;
  if (d > kDay - kFurthestAhead) d -= kDay;
  return d;
}

// The next heart: 95 to 105 whole seconds from now, as a time of day. A time past
// midnight is counted from the new midnight; midnight itself stays 86400, never 0.
float next_due_time(Game& g) {
  const float roll = std::floor(g.p.random.random_unit() * 11.0f) - 5.0f;
  float due = g.p.timing.clock_seconds() + 100.0f + roll;
  if (due > kDay) due -= kDay;
  return due;
}

void announce_heart(Game& g) {
  Platform& p = g.p;
  g.s.heart_announced = 1;
  announce_text(p, kAlert, 1, 2, 1, 8);
  p.timing.wait_seconds(1);
  // The alert printed again in black blanks it.
  clamp_and_retry(g, [&] { return p.text.set_text_color(0); });
  clamp_and_retry(g, [&] { return p.text.locate_text(2, 1); });
  p.text.print_line(kAlert);
  clamp_and_retry(g, [&] { return p.text.set_text_color(15); });
}

void put_heart(Game& g, const Sprite& sprite) {
  GameState& s = g.s;
  clamp_and_retry(
      g, [&] { return g.p.screen.put_sprite(s.heart_x + s.heart_sway, s.heart_y, sprite); });
}

void sway(GameState& s) {
  if (s.heart_sway < -8.0f) s.heart_sway_step = 1;
  if (s.heart_sway > 8.0f) s.heart_sway_step = -1;
  s.heart_sway += s.heart_sway_step;
}

// The heart has fallen out at the bottom, or was caught a frame ago.
void retire_heart(Game& g) {
  GameState& s = g.s;
  clamp_and_retry(g, [&] {
    return g.p.screen.fill_box(s.heart_x - 10.0f, s.heart_y - 10.0f, s.heart_x + 10.0f,
                               s.heart_y + 10.0f, 0);
  });
  s.heart_due_time = next_due_time(g);
  s.heart_announced = 0;
  s.heart_falling = 0;
  draw_status_line(g);
}

bool under_ship(const GameState& s) {
  return s.heart_y > 440.0f && s.ship_x - 20.0f < s.heart_x && s.heart_x < s.ship_x + 15.0f;
}

void catch_heart(Game& g) {
  GameState& s = g.s;
  s.energy += 3;
  for (int f = 800; f <= 1500; f += 20) g.p.sound.play_tone(static_cast<float>(f), 0.1f);
  s.heart_y = 471;  // the next step retires it
  g.p.screen.clear_screen();
  draw_status_line(g);
}

}  // namespace

void heart_step(Game& g) {
  GameState& s = g.s;
  Timing& timing = g.p.timing;
  if (seconds_past_due(timing.clock_seconds(), s.heart_due_time) + 5.0f > 0.0f &&
      s.heart_announced == 0) {
    announce_heart(g);
  }
  if (!(seconds_past_due(timing.clock_seconds(), s.heart_due_time) > 0.0f)) return;

  if (s.heart_falling == 0) {
    s.heart_x = std::floor(g.p.random.random_unit() * 600.0f) + 20.0f;
    s.heart_y = 16;
    s.heart_falling = 1;
  }
  put_heart(g, s.heart_eraser);
  s.heart_y += s.scroll_speed > 0 ? 2.0f + s.scroll_speed / 1.5f : 1.0f;
  sway(s);
  if (s.heart_y > 470.0f) {
    retire_heart(g);
    return;
  }
  put_heart(g, s.heart_sprite);
  if (under_ship(s)) catch_heart(g);
}

}  // namespace kv

/*
 * Puts a scenario into play and advances it by single frames.
 */
#include "tests/support/play_start.h"

#include "core/frame_loop.h"
#include "core/play_setup.h"

namespace kv::test {

void start_play(Scenario& sc) {
  GameState& s = sc.game.s;
  s.laser_state = -1;
  s.energy = 7;
  s.enemy_speed = 0.7f;
  setup_play_screen(sc.game);
  // The time is absolute, so it counts from the game's clock.
  s.heart_due_time = sc.game.p.timing.clock_seconds() + 100;
}

void play_frame(Scenario& sc, const std::string& key) {
  if (!key.empty()) sc.game.p.keys.push(key);
  frame_step(sc.game);
}

}  // namespace kv::test

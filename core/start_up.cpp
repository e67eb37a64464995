#include "core/start_up.h"

#include "core/frame_loop.h"
#include "core/play_setup.h"

namespace kv {

void run_program(Game& g) {
  g.s.heart_sway_step = 1;
  g.p.random.seed_random(g.p.timing.clock_seconds());
  g.s.laser_state = -1;
  g.s.energy = 7;
  g.s.enemy_speed = 0.7f;
  setup_play_screen(g);
  frame_loop(g);
}

}  // namespace kv

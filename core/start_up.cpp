/*
 * Sets starting values, offers the title, then enters the play screen and the frame loop, which
 * does not come back.
 */
#include "core/start_up.h"

#include "core/cheat_screen.h"
#include "core/choice_prompt.h"
#include "core/frame_loop.h"
#include "core/play_setup.h"
#include "core/settings.h"
#include "core/title.h"

namespace kv {

void run_program(Game& g) {
  GameState& s = g.s;
  s.heart_sway_step = 1;
  g.p.random.seed_random(g.p.timing.clock_seconds());
  s.laser_state = -1;
  s.energy = 7;
  s.enemy_speed = 0.7f;

  // Asked on the text screen the program started on.
  if (choose_option(g.p, "Do you need Instructions?", "yn") == "y") run_title(g);

  // Must follow run_title, which leaves the key that ended its pulse in last_key.
  if (s.last_key == kCheatKeyText) {
    s.cheat_mode = -1;
    cheat_screen(g);
  }

  setup_play_screen(g);
  frame_loop(g);
}

}  // namespace kv

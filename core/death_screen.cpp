#include "core/death_screen.h"

#include "platform/program_end.h"

namespace kv {
namespace {

// Throws away every key waiting in the type-ahead buffer.
void drain_keys(Game& g) {
  do {
    g.s.last_key = g.p.keyboard.poll_key();
  } while (!g.s.last_key.empty());
}

// True when a key was waiting; it is used up.
bool key_waiting(Game& g) {
  g.s.last_key = g.p.keyboard.poll_key();
  return !g.s.last_key.empty();
}

// One step of the pulse at level loop_index: the background runs from red toward
// yellow while the text runs from yellow toward red.
void pulse_step(Game& g) {
  const float level = g.s.loop_index;
  g.p.screen.set_palette(0, level * 256.0f + 63.0f);
  g.p.screen.set_palette(15, (63.0f - level) * 256.0f + 63.0f);
  g.p.timing.busy_pause(2000);
}

}  // namespace

void death_screen(Game& g) {
  drain_keys(g);
  g.s = GameState{};
  GameState& s = g.s;

  g.p.screen.set_screen_mode(13);
  g.p.screen.clear_screen();
  g.p.text.locate_text(12, 14);
  g.p.text.print_line("You are dead!");  // the new mode's attribute, 15
  const KeyWaitScope waiting(g.p.keys, KeyWait::any_key);

  // A key noticed while the screen darkens ends the screen after a later
  // brightening, once two pulses have finished; a key pressed while it brightens
  // is thrown away.
  bool key_seen = false;
  for (;;) {
    for (s.loop_index = 0; s.loop_index <= 63; s.loop_index += 1) pulse_step(g);
    drain_keys(g);
    if (key_seen && s.death_pulses >= 2) break;

    for (s.loop_index = 63; s.loop_index >= 0; s.loop_index -= 1) {
      if (key_waiting(g)) {
        key_seen = true;
        break;
      }
      pulse_step(g);
    }
    s.death_pulses += 1;

    const bool key = key_waiting(g);
    if (s.death_pulses >= 2 && key) break;
  }

  g.p.screen.set_screen_mode(12);
  throw ProgramEnd{EndReason::death};
}

}  // namespace kv

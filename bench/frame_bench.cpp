#include <benchmark/benchmark.h>

#include <cmath>

#include "core/frame_loop.h"
#include "core/game.h"
#include "core/play_setup.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

namespace kv {
namespace {

// A game just past its set-up on the headless machine's virtual clock, so that a
// frame's pauses cost nothing and what is measured is the frame's own work.
struct Play {
  Play() : platform(backend), game(platform) {
    GameState& s = game.s;
    s.laser_state = -1;
    s.energy = 7;
    s.enemy_speed = 0.7f;
    s.heart_sway_step = 1;
    setup_play_screen(game);
    frame_step(game);  // the ship in place, the stars and the enemy drawn
    s.ship_x = 320;
  }

  // The frame's steady state: every slot in flight over the lower screen, spread
  // across it and clear of the enemy, which waits in the upper left; no enemy shot and
  // no heart due, so that no long sequence starts. `ending`: the first shot is about to
  // leave the screen's top, the last slot is free and space is pressed, so a shot is
  // fired and one ends in the frame (the status line redrawn for each).
  void hold_steady(int shots, bool ending = false) {
    GameState& s = game.s;
    for (int i = 1; i <= kShotSlots; ++i) {
      const bool live = i <= shots && !(ending && i == kShotSlots);
      s.shot_table[i] = {static_cast<std::int16_t>(100 + (i * 47) % 500),
                         static_cast<std::int16_t>(live ? 150 + (i * 31) % 300 : 0)};
    }
    if (ending) {
      s.shot_table[1].y = 3;
      game.p.keys.push(" ");
    }
    s.shots_in_flight = 0;
    for (int i = 1; i <= kShotSlots; ++i) s.shots_in_flight += s.shot_table[i].y > 0 ? 1.0f : 0.0f;
    s.enemy_x = 40;
    s.enemy_y = 30;
    s.enemy_fire_timer = 0;
    s.heart_due_time = std::fmod(game.p.timing.clock_seconds() + 40000.0f, 86400.0f) + 1.0f;
  }

  HeadlessBackend backend;
  Platform platform;
  Game game;
};

// One frame with a given number of shots in flight, weapon type and level, and with
// range(3) one shot fired and one ended in every frame.
void BM_Frame(benchmark::State& state) {
  Play play;
  const int shots = static_cast<int>(state.range(0));
  const bool ending = state.range(3) != 0;
  play.game.s.weapon_type = static_cast<float>(state.range(1));
  play.game.s.level = static_cast<float>(state.range(2));
  for (auto _ : state) {
    play.hold_steady(shots, ending);
    frame_step(play.game);
    benchmark::DoNotOptimize(play.game.p.screen.pixels());
  }
  state.counters["frames"] = static_cast<double>(play.game.frames);
}
BENCHMARK(BM_Frame)
    ->ArgNames({"shots", "weapon", "level", "ending"})
    ->Args({0, 6, 0, 0})
    ->Args({92, 6, 0, 0})    // LASERS, the weapon a game starts with
    ->Args({92, 6, 0, 1})    // LASERS, a shot fired and one ended every frame
    ->Args({92, 0, 0, 0})    // FLAT L
    ->Args({92, 5, 10, 0})   // SMOKE MISSLE at level 10: 32-pixel squares and their smoke
    ->Args({92, 4, 10, 0});  // CIRC at level 10

}  // namespace
}  // namespace kv

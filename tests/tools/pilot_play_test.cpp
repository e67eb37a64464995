// The test pilot in the thick of play: what it keeps (energy) and what it wins (hits).
#include <gtest/gtest.h>

#include "core/frame_loop.h"
#include "core/play_setup.h"
#include "progression/bonus_level.h"
#include "tests/support/scenario.h"
#include "tools/pilot/test_pilot.h"

namespace kv {
namespace {

// A fresh game on the play screen, the pilot at the keys or not.
struct Play {
  Play() : sc(run_limit()), pilot(sc.game) {
    s().laser_state = -1;
    s().energy = 7;
    setup_play_screen(sc.game);
    s().heart_due_time = 1e6;  // no heart unless a test drops one
  }

  static HeadlessOptions run_limit() {
    HeadlessOptions o;
    o.until_s = 200;  // a pilot that never answers a key wait fails here
    return o;
  }

  // `n` frames of play.
  void frames(int n, bool piloted) {
    sc.backend.set_key_source(piloted ? &pilot : nullptr);
    for (int i = 0; i < n; ++i) frame_step(sc.game);
  }

  GameState& s() { return sc.game.s; }

  test::Scenario sc;
  TestPilot pilot;
};

struct IncomingShot {
  const char* where;
  float level;
  bool boss;
  float ship_x;
  float shot_y;  // its lower end, straight above the ship
};

// The enemy stands right above the ship, where the pilot would like to stay and fire.
TEST(PilotAtPlay, StepsAsideFromTheEnemysShot) {
  const IncomingShot shots[] = {
      {"a slow shot in the first level", 0, false, 300, 420},
      {"a fast shot of a late level", 28, false, 300, 400},
      {"the boss's shot", 2, true, 300, 190},
      {"against the left edge", 0, false, 15, 420},
      {"against the right edge", 0, false, 622, 420},
  };
  for (const IncomingShot& c : shots) {
    for (const bool piloted : {false, true}) {
      SCOPED_TRACE(std::string(c.where) + (piloted ? ", piloted" : ", not piloted"));
      Play p;
      GameState& s = p.s();
      s.level = c.level;
      if (c.boss) {
        s.boss_active = 1;
        s.boss_energy = 10;
        s.enemy_fire_boost = 50;
        s.enemy_fire_reload = 101;
      }
      s.ship_x = s.prev_ship_x = c.ship_x;
      s.enemy_kind = 0;
      s.enemy_x = std::min(c.ship_x - 12, 605.0f);
      s.enemy_y = 15;
      s.enemy_shot_active = 1;
      s.enemy_shot_x = c.ship_x;
      s.enemy_shot_y = c.shot_y;
      p.frames(30, piloted);
      // Unpiloted, the ship stands still and takes the shot.
      EXPECT_EQ(s.energy, piloted ? 7 : 6);
    }
  }
}

TEST(PilotAtPlay, RunsToCatchAHeartItCanReach) {
  for (const bool piloted : {false, true}) {
    SCOPED_TRACE(piloted ? "piloted" : "not piloted");
    Play p;
    GameState& s = p.s();
    s.ship_x = s.prev_ship_x = 100;
    s.heart_due_time = 0;
    s.heart_announced = 1;
    s.heart_falling = 1;
    s.heart_x = 400;
    s.heart_y = 300;  // 52 frames above the ship's rows; the ship needs 30
    p.frames(80, piloted);
    EXPECT_EQ(s.energy, piloted ? 10 : 7);
  }
}

TEST(PilotAtPlay, ShootsEveryEnemyOfTheBonusLevel) {
  Play p;
  GameState& s = p.s();
  s.level = 5;
  s.bonus_cycle_base = 5;
  p.sc.backend.set_key_source(&p.pilot);
  ASSERT_FALSE(p.sc.ends_program([&] { bonus_level(p.sc.game); }));
  EXPECT_EQ(s.level_hits, 20);
  EXPECT_EQ(s.shots_fired, 0);  // bonus shots are not counted as fired
}

}  // namespace
}  // namespace kv

#pragma once

#include <optional>

#include "core/game_state.h"
#include "tools/pilot/enemy_course.h"

namespace kv {

// Learns the enemy's course by watching where it is drawn: every change of place is
// one frame of its motion. A jump (a new enemy, a boss knocked aside) starts the
// learning again.
class EnemyWatch {
 public:
  // One look at the screen.
  void see(const GameState& s);
  // The course as it will run while a player shot is in flight (the enemy is a little
  // quicker then); nothing until the enemy has been seen moving.
  std::optional<EnemyCourse> course() const;

 private:
  void learn(float dx, float dy, bool shots_flying);

  bool seen_ = false;
  bool moving_ = false;
  EnemyCourse course_;
};

// Player shots on the screen.
int shots_seen(const GameState& s);

}  // namespace kv

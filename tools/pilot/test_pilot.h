#pragma once

#include "core/game.h"
#include "platform/headless/key_source.h"
#include "tools/pilot/enemy_watch.h"

namespace kv {

// A test pilot that plays the whole game as a good player would: it answers every
// question and key wait, hunts the enemy, keeps out of its shot's way, catches hearts
// it can reach and clears the bonus level. It reads only what the player sees: the
// screen, and the places and values the screen shows. It types at most one key at a
// time, and only into an empty type-ahead buffer, so the game reads each key in the
// frame after it was chosen.
class TestPilot final : public KeySource {
 public:
  explicit TestPilot(const Game& game) : state_(game.s), screen_(game.p.screen) {}

  std::string next_key(double now, const KeyBuffer& keys) override;

 private:
  std::string choose_key();

  const GameState& state_;
  const Screen& screen_;
  EnemyWatch watch_;
  bool typed_ = false;
  double last_typed_ = 0;
};

}  // namespace kv

#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "platform/platform.h"

namespace kv {

// The one context every game operation takes: the state record and the machine.
struct Game {
  explicit Game(Platform& platform) : p(platform) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& p;
  GameState s;
  std::uint64_t frames = 0;  // frames run by the frame loop, for replays and tests
};

}  // namespace kv

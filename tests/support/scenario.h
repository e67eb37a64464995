#pragma once

#include <utility>

#include "core/game.h"
#include "core/start_up.h"
#include "platform/headless/headless_backend.h"
#include "platform/program_end.h"

namespace kv::test {

// The game on the headless machine, in this process: run the whole program with a
// key script, or set up a state and call single operations.
struct Scenario {
  explicit Scenario(HeadlessOptions options = {})
      : backend(std::move(options)), platform(backend), game(platform) {}

  // Runs the program from its start until it ends. True when the game ended itself
  // (quit, death, victory), false when the script's end time stopped it. Snapshots
  // still pending are written with the final screen.
  bool run() {
    try {
      run_program(game);
    } catch (const ProgramEnd&) {
    }
    backend.finish(platform.screen);
    return !backend.reached_until();
  }

  // Runs one operation that may end the program; true when it did.
  template <class Op>
  bool ends_program(Op op) {
    try {
      op();
    } catch (const ProgramEnd&) {
      return true;
    }
    return false;
  }

  HeadlessBackend backend;
  Platform platform;
  Game game;
};

}  // namespace kv::test

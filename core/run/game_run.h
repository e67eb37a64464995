#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/run/recorded_play.h"
#include "platform/backend.h"
#include "platform/program_end.h"

namespace kv {

// What a program adds to a game's run: how it watches the game it plays (the controls'
// weapon steps, a test pilot), and where a line for the player goes.
struct RunHooks {
  // The game is made and about to start.
  std::function<void(Game&)> game_made;
  // A line to tell the player: before the game starts, where a replay's saves go; as it
  // plays, where on this system a save or load was refused.
  std::function<void(const std::string&)> tell;
  // The game has ended; its recording and state are not finished yet.
  std::function<void(const Game&)> game_ended;
};

// How a run ended and what its program is to say of it.
struct RunOutcome {
  EndReason reason = EndReason::outside;
  // 0; 1 when a file could not be written; 3 when a replay went otherwise than its
  // recording.
  int status = 0;
  std::vector<std::string> messages;  // a line each, for the player
  std::string stopped_by;             // what stopped the game when it failed, else ""
};

// The one way a game runs on a machine: its start time and key tap from the recording
// or replay `recorded` was prepared for, the platform over `backend`, the save folder,
// the game from start-up to its end however it comes, then the recording and the state
// finished. Every program (the window, kestrav.exe, the page, kestrav-headless) plays
// its game here.
RunOutcome run_game(Backend& backend, RecordedPlay& recorded, const RunHooks& hooks = {});

}  // namespace kv

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/run/game_result.h"

namespace kv {

// What the replay of a submitted recording showed at its end: the game as the board
// lists it. Nothing in it is taken from the submitter's word.
struct VerifiedGame : GameResult {
  std::uint64_t clock_skips = 0;  // where the machine fell behind and the clock moved on
  std::string checksum;           // the end line's, 16 hex digits
  int played_at = 100;            // the speed in percent its recording says it was played at
  // The game itself, whatever else its recording's text holds (comments, blanks): its
  // start time, where it ended, its frames and its checksum. One game, one entry.
  std::string identity;
};

// A recording checked: accepted with what its replay showed, or refused with the HTTP
// status to answer and the reason, in one line.
struct ReplayVerdict {
  bool accepted = false;
  int status = 0;  // a refusal's: 400 not a recording, 422 it does not replay as a game
  std::string reason;
  VerifiedGame game;
};

// Replays `recording` with the game's own code on the headless machine (in this
// process: the board runs it in a child with limits, replay_child.h) and says what it
// showed, or why it is refused.
ReplayVerdict check_recording(std::string_view recording);

}  // namespace kv

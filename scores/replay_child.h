#pragma once

#include <string>
#include <string_view>

#include "scores/replay_check.h"

namespace kv {

// The limits of one replay's child process.
struct ReplayLimits {
  int seconds = 20;           // of processor time, and twice that of the clock's
  long long megabytes = 512;  // of address space
};

// The board's own program, started again with this one argument, is a replay's child:
// it reads a recording from its standard input, replays it within its limits and writes
// its verdict to its standard output (replay_verdict_text).
inline constexpr std::string_view kReplayChildArg = "--replay-child";

// The child's side: sets its own limits, reads the recording (at most `largest` bytes),
// replays it and writes the verdict. Returns the child's exit status.
int run_replay_child(const ReplayLimits& limits, std::size_t largest);

// Replays `recording` in a child process of the board's program (`program`, started
// without a shell) within `limits`: the verdict the child wrote, or a refusal when it
// went over a limit or failed, or a 503 when no child could be started.
ReplayVerdict replay_in_child(const std::string& program, std::string_view recording,
                              const ReplayLimits& limits);

// The verdict as the child writes it, a "word value" line each, and read back.
std::string replay_verdict_text(const ReplayVerdict& verdict);
ReplayVerdict parse_replay_verdict(std::string_view text);

}  // namespace kv

#pragma once

#include <string>

#include "scores/replay_child.h"
#include "scores/score_store.h"

namespace kv {

// What re-verifying found.
struct Reverified {
  long long replayed = 0;   // entries replayed again
  long long no_longer = 0;  // of which no longer replay
};

// Replays again every entry last verified by another version than this build's, and
// notes whether it still replays: an entry that no longer does is listed apart, never
// dropped.
Reverified reverify_entries(ScoreStore& store, const std::string& program,
                            const ReplayLimits& limits);

}  // namespace kv

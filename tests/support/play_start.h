#pragma once

#include <string>

#include "tests/support/scenario.h"

namespace kv::test {

// Play as the start-up leaves it (no deathray beam, full energy, the enemy's first
// speed), with the next heart far off so that no alert holds the frames up.
void start_play(Scenario& sc);
// One frame of play that reads `key` (none when empty).
void play_frame(Scenario& sc, const std::string& key = "");

}  // namespace kv::test

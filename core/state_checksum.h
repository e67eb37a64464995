#pragma once

#include <cstdint>

#include "core/game.h"

namespace kv {

// A checksum of where the game stands: its state dump (the frame count included) and
// the picture on the screen with its palette. A replay that reaches its recording's
// end with another checksum went its own way somewhere.
std::uint64_t state_checksum(const Game& g);

}  // namespace kv

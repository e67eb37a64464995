#pragma once

#include <cstdint>

namespace kv {

// How far a run has come, counted alike on every machine and at every speed: the key
// reads the game has begun (each poll, each flush) and its waits (each pause and timed
// wait). A recording says by it when each key reached the game and where the run
// ended; a replay finds the same moments again.
struct RunPosition {
  std::uint64_t reads = 0;  // key reads begun
  std::uint64_t waits = 0;  // waits begun
  bool reading = false;     // a key read has begun and not yet looked into the buffer

  // The key read that finds a key put into the buffer now.
  std::uint64_t next_read() const { return reading ? reads : reads + 1; }
};

}  // namespace kv

#pragma once

namespace kv::fuzz {

// Stops the run on the spot where a property does not hold, so libFuzzer keeps the input.
inline void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace kv::fuzz

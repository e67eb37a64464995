#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/replay/key_script.h"

namespace kv {

// What a test asks of the page through its hook, an object `kestravTest` it puts on
// the page before the page's scripts run (so no address or link can ask it):
//   clock  "HH:MM:SS.hh", the time of day the run starts at (it seeds the random numbers)
//   keys   a key script, as kestrav-headless reads one: typed at those times of the
//          game's clock
//   until  seconds: the run ends at the first presentation point at or after it
//   sound  an array: each block of samples played is added to it (and the blocks'
//          sample rate noted as `soundRate`)
// The page then notes on the hook the real time each frame began (`frames`), the
// state dump when the run ends (`state`) and that it ended (`ended`).
struct WebTestSetup {
  std::optional<double> start_time_of_day;
  std::vector<ScriptedKey> keys;
  std::optional<double> until_s;
};

// The hook's setup; false (with the reason in `error`) when a field cannot be used.
bool read_test_setup(WebTestSetup& setup, std::string& error);

}  // namespace kv

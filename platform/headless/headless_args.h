#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/time_of_day.h"
#include "platform/headless/headless_backend.h"
#include "platform/replay/key_script.h"

namespace kv {

// What kestrav-headless was asked to do.
struct HeadlessArgs {
  HeadlessOptions options;             // clock, snapshots, until, real time, save dir
  std::string keys_path;               // the key script to read, if any
  std::string replay_path;             // the recording to replay, if any
  std::string record_path;             // where to record the run, if anywhere
  std::optional<KeyScript> recording;  // the recording replayed: its loads and format
  bool clock_given = false;            // --clock was given (a key script's clock line then yields)
  std::string state_path;              // where the state dump goes when the run ends, if anywhere
  std::string sound_log_path;          // where the sound log goes when the run ends, if anywhere
  bool autopilot = false;              // --autopilot: the test pilot plays, beside any key script
  bool help = false;                   // --help: print the usage and do nothing else
};

// A command line the runner cannot use; the message says why.
struct ArgsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the command line (without the program name). Options take their value as the
// next argument or after "=". Throws ArgsError.
HeadlessArgs parse_headless_args(const std::vector<std::string_view>& args);

// The usage text printed for --help.
extern const char* const kHeadlessUsage;

}  // namespace kv

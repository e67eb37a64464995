#pragma once

#include <stdexcept>
#include <string>

namespace kv {

// The real machine could not be set up (no display, no renderer): the program says
// why on standard error and ends with a failure status.
struct SdlStartFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// SDL's last error as a message: what we tried, then what SDL said.
std::string sdl_failure(const char* what);

}  // namespace kv

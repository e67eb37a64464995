#pragma once

#include <stdexcept>

namespace kv {

// The real machine could not be set up (no display, no window, no renderer): the
// program says why on standard error and ends with a failure status.
struct WindowStartFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace kv

#pragma once

#include <string>

#include "platform/window/start_failure.h"

namespace kv {

// SDL's last error as a message: what we tried, then what SDL said.
std::string sdl_failure(const char* what);

}  // namespace kv

#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace kv {

// Asks `question`, shows the allowed answers, rings the bell at any other key and
// returns the answer chosen, echoed.
std::string choose_option(Platform& p, std::string_view question, std::string_view answers);

}  // namespace kv

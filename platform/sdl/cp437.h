#pragma once

#include <string>
#include <string_view>

namespace kv {

// Typed text as the PC's character set has it: each UTF-8 character becomes its code
// page 437 byte; characters the set does not have are dropped.
std::string utf8_to_cp437(std::string_view utf8);

}  // namespace kv

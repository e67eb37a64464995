#pragma once

#include <string>
#include <string_view>

namespace kv {

// The SHA-256 digest of `data`, as 64 lower-case hex digits: a recording's identity on
// the board, so that one recording is listed once however often it is sent.
std::string sha256_hex(std::string_view data);

}  // namespace kv

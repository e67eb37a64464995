#pragma once

#include <string>
#include <string_view>

#include "platform/files/file_system.h"

namespace kv {

// What a name that is no regular file is, in a few words: "a FIFO", "a symbolic link".
std::string_view file_type_words(os::FileType type);

// Why such a name is neither read nor written, in words that fit after "cannot read
// FILE: " or "cannot write FILE: ": "it is a FIFO, not a regular file".
std::string not_regular_words(os::FileType type);

}  // namespace kv

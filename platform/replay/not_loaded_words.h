#pragma once

#include <optional>
#include <string_view>

#include "platform/files/save_files.h"

namespace kv {

// The word a recording's not-loaded line gives for why a load took no file ("missing",
// "not-a-file", "too-long", "unreadable", "bad-name"), and the reason a word names;
// nothing for a word of no reason (or "ok", which is no reason).
std::string_view not_loaded_word(SaveFileStatus why);
std::optional<SaveFileStatus> not_loaded_reason(std::string_view word);

}  // namespace kv

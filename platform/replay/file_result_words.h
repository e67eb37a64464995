#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/save_files.h"

namespace kv {

// The word a recording's not-loaded or not-saved line gives for why a load took no file
// or a save wrote none, exact enough that its replay tells the player the very same:
// "missing", "too-long", "bad-name"; what sat at the name ("folder", "fifo", "device",
// "link", "special"); or the system's reason (system_reasons.h: "denied", "no-space",
// ...). Recordings of format 3 said only "not-a-file" and "unreadable", read as a
// special file and as permission denied.
std::string file_result_word(const SaveFileResult& result);
// The result a word names, for a load or (`writing`) a save; nothing for a word of no
// reason (or "ok", which is none).
std::optional<SaveFileResult> file_result_of(std::string_view word, bool writing);

}  // namespace kv

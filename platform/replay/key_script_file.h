#pragma once

#include <string>

#include "platform/replay/key_script.h"

namespace kv {

// Reads a key script, or with `recording` a whole recording of this build, from its
// file into `out`: "" when it was taken, else one line naming the file and what is
// wrong ("cannot read the recording "x": it is a FIFO, not a regular file",
// "x: line 4: ...").
std::string read_key_script_file(const std::string& path, bool recording, KeyScript& out);

}  // namespace kv

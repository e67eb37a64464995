/*
 * Loads a script file and reports each failure to read, parse or accept it as a returned line of
 * text; `recording` selects the size limit, the wording and the extra check for a whole recording.
 */
#include "platform/replay/key_script_file.h"

#include "platform/files/file_reader.h"
#include "platform/files/utf8_path.h"
#include "platform/replay/key_recorder.h"
#include "platform/replay/quoted_text.h"

namespace kv {

std::string read_key_script_file(const std::string& path, bool recording, KeyScript& out) {
  const FileLimit& limit = recording ? kRecordingLimit : kKeyScriptLimit;
  const FileRead read = read_file(utf8_path(path), limit);
  if (!read.ok())
    return "cannot read the " + std::string(recording ? "recording " : "key script ") +
           quoted_path(path) + ": " + read_failure(read, limit);
  try {
    // Assigned only if parsing succeeds, yet `out` is already filled when recording_problem then
    // objects.
    out = parse_key_script(read.bytes);
  } catch (const KeyScriptError& e) {
    return path + ": " + e.what();
  }
  if (const std::string problem = recording ? recording_problem(out) : ""; !problem.empty())
    return path + ": " + problem;
  return {};
}

}  // namespace kv

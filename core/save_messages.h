#pragma once

#include <string>

#include "core/save_record.h"
#include "platform/files/save_files.h"

namespace kv {

// The one-line messages the player reads on the play screen when a save or a load
// cannot be done. Each fits on one row of the play screen.

// Why the file named after the player could not be read; `save_path` is the name the
// player knows it by ("C:\Ann.sav").
std::string load_file_message(const SaveFileResult& read, const std::string& save_path);
// Why the file read is not a saved game.
std::string load_record_message(const RecordProblem& problem);
// Why the running game could not be written to `save_path`.
std::string save_failed_message(const SaveFileResult& written, const std::string& save_path);
// The running game holds a value the file could not give back (position 1..19).
std::string save_refused_message(const RecordProblem& problem);

// A name with nothing left for a file name ("...", "::").
inline constexpr const char* kNoFileNameMessage =
    "That name leaves no character for a file name: nothing is saved or loaded.";
// A double quote would end the name early in the file.
inline constexpr const char* kQuotedNameMessage = "A name with a double quote cannot be saved.";

}  // namespace kv

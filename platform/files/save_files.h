#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/file_system.h"

namespace kv {

// Whole save files in the save folder, through the game's one reader and one writer.
// A file name is one plain name of that folder (no "/", not "." or ".."); anything
// else is refused before the disk is touched.

enum class SaveFileStatus {
  ok,
  bad_name,    // not one plain name of the folder
  missing,     // no file of that name
  not_a_file,  // a link, a folder, a pipe or a device sits under that name
  too_long,    // longer than a saved game can be
  unreadable,  // the system refused to open or read it
  unwritable,  // the system refused to create, write or rename it
};

struct SaveFileResult {
  SaveFileStatus status = SaveFileStatus::ok;
  std::error_code error;                      // the system's reason for unreadable and unwritable
  std::string bytes;                          // the file's contents, for a read that succeeded
  os::FileType type = os::FileType::regular;  // what sits there, for not_a_file
  bool ok() const { return status == SaveFileStatus::ok; }
};

// A result that took or wrote nothing: for `status` and the system's `error`, or for
// what sat at the name (not_a_file).
SaveFileResult save_file_failure(SaveFileStatus status, std::error_code error = {});
SaveFileResult not_a_file_result(os::FileType type);

// Whether `name` is one plain name of a folder.
bool plain_file_name(std::string_view name);

// Replaces `dir`/`name` with `bytes` so that the old file stays whole until the new
// one is complete on disk, the folder flushed after the rename; a name where anything
// but a regular file sits (a symbolic link too) is refused and left as it is. The folder (and any
// missing parent) is created private to the player when it does not exist yet; the
// file is private too. A failed write leaves the old file as it was and no temporary
// file behind; a good one also clears away what saves of this name killed half-way
// left (never the file of a save still in progress in another game).
SaveFileResult write_save_file(const std::filesystem::path& dir, std::string_view name,
                               std::string_view bytes);

// The whole of `dir`/`name`, refused when it is longer than a saved game can be.
// Never waits on a pipe or device placed under that name, never follows a link.
SaveFileResult read_save_file(const std::filesystem::path& dir, std::string_view name);

}  // namespace kv

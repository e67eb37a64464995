#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

// The only place the game touches the file system: whole save files, written and read
// in one go inside the save folder. A file name is one plain name of that folder (no
// "/", not "." or ".."); anything else is refused before the disk is touched.

enum class SaveFileStatus {
  ok,
  bad_name,    // not one plain name of the folder
  missing,     // no file of that name
  not_a_file,  // a folder, a pipe or a device sits under that name
  too_long,    // longer than the reader's limit
  unreadable,  // the system refused to open or read it
  unwritable,  // the system refused to create, write or rename it
};

struct SaveFileResult {
  SaveFileStatus status = SaveFileStatus::ok;
  int error = 0;      // the system's errno for unreadable and unwritable, else 0
  std::string bytes;  // the file's contents, for a read that succeeded
  bool ok() const { return status == SaveFileStatus::ok; }
};

// Replaces `dir`/`name` with `bytes` so that the old file stays whole until the new
// one is complete on disk: a temporary file in the same folder is written, flushed,
// renamed over the old one, and the folder flushed. The folder (and any missing
// parent) is created with mode 0700 when it does not exist yet; the file gets 0600.
// A failed write leaves the old file as it was and no temporary file behind; a good
// one also clears away what saves of this name killed half-way left.
SaveFileResult write_save_file(const std::filesystem::path& dir, std::string_view name,
                               std::string_view bytes);

// The whole of `dir`/`name`, refused when it holds more than `limit` bytes. Never
// waits on a pipe or device placed under that name.
SaveFileResult read_save_file(const std::filesystem::path& dir, std::string_view name,
                              std::size_t limit);

}  // namespace kv

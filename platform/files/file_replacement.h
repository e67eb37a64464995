#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/file_system.h"

namespace kv {

// How a file is put in place, beyond being whole.
struct WriteRules {
  os::FileAccess access = os::FileAccess::shared;  // a new file's permissions
  bool make_folders = false;     // missing folders are made, private to their owner
  bool flush_folder = false;     // the rename reaches the disk before the write counts
  bool clear_leftovers = false;  // temporary files of this name whose writer is gone go
};

// The one writer of whole files: the bytes go to a new file beside the target, named
// after it, the writing process and a random part no one else can guess, which takes the target's
// place by a rename only once everything is written and on the disk; a write that fails removes the
// new file and changes nothing else. A private file is the owner's alone; any other keeps the
// permissions of the file it replaces. Only a regular file or nothing is replaced: a
// target that is a symbolic link (even one pointing nowhere), a FIFO, a device or a
// folder is refused as it is found, never opened, and nothing is written.
class FileReplacement {
 public:
  // Opens the new file; error() says why when it could not.
  explicit FileReplacement(const std::filesystem::path& path, WriteRules rules = {});
  ~FileReplacement();  // unless committed, the new file is removed
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // False (and error() set) once a write has failed; later writes do nothing.
  bool write(std::string_view bytes);
  // Puts the file in place. "" when it is, else what went wrong.
  std::string commit();
  // "" while all is well, else what went wrong ("No space left on device").
  std::string error() const;
  // The system's reason behind error().
  std::error_code failure() const { return failure_; }
  // What the target was when it was refused for being no regular file; `regular` else.
  os::FileType refused() const { return refused_; }

 private:
  void fail(std::error_code error);  // keeps the first reason
  void discard();
  void clear_leftovers() const;

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  WriteRules rules_;
  os::OutputFile file_;
  std::error_code failure_;
  os::FileType refused_ = os::FileType::regular;
};

// The whole file at once; "" or what went wrong.
std::string write_whole_file(const std::filesystem::path& path, std::string_view bytes,
                             WriteRules rules = {});

// Whether a file could be written at `path` now, without changing anything there: ""
// or the reason ("No such file or directory", "it is a FIFO, not a regular file").
std::string check_writable(const std::filesystem::path& path);

// Whether `name` is one that a writer of `target_name` gave its new file, and which
// process that was.
bool temporary_of(std::string_view name, std::string_view target_name, std::uint64_t& process);

}  // namespace kv

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

// A file written so that it is either whole or left as it was: the bytes go to a new
// file beside it, which takes its place by a rename only once everything is written
// and on the disk; a write that fails removes the new file and changes nothing else.
// A target that is a symbolic link or no regular file (/dev/stdout, a pipe, a device)
// is written directly through its name, since renaming over it would replace the link
// or the device itself.
class FileReplacement {
 public:
  // Opens the new file; error() says why when it could not.
  explicit FileReplacement(const std::filesystem::path& path);
  ~FileReplacement();  // unless committed, the new file is removed
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // False (and error() set) once a write has failed; later writes do nothing.
  bool write(std::string_view bytes);
  // Puts the file in place. "" when it is, else what went wrong.
  std::string commit();
  // "" while all is well, else what went wrong ("No space left on device").
  const std::string& error() const { return error_; }

 private:
  void fail();  // notes errno's reason, unless a reason was noted before
  void discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;  // empty when the target is written directly
  int fd_ = -1;
  std::string error_;
};

// The whole file at once; "" or what went wrong.
std::string write_whole_file(const std::filesystem::path& path, std::string_view bytes);

// Whether a file could be written at `path` now, without changing anything there: ""
// or the reason ("No such file or directory", "Is a directory").
std::string check_writable(const std::filesystem::path& path);

}  // namespace kv

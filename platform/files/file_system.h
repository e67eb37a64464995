#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kv::os {

// The few file operations the game asks of the operating system, each one call that
// every platform provides in its own file (file_system_posix.cpp on Linux and in the
// browser). Nothing here decides what to do with a file: the bounded reader and the
// whole-file writer do. Errors come back as the system's own codes.

// What a name is: `link` only where links are not followed.
enum class FileType { missing, regular, folder, fifo, device, link, other };

// Whether a symbolic link (on Windows, any reparse point) at the name itself is taken
// to what it points at, or counts as what it is.
enum class Links { followed, refused };

// A read that never waits: a FIFO without a writer or a device is reported by its
// type and not read at all; a regular file is read up to `limit` bytes, `too_long`
// set (and nothing kept) when it holds more. With links refused, a link is reported
// as `link` and not opened.
struct BoundedRead {
  std::error_code error;              // the system refused to open or read it
  FileType type = FileType::missing;  // what the name points at, when it was opened
  bool too_long = false;
  std::string bytes;
};
BoundedRead read_regular_file(const std::filesystem::path& path, std::size_t limit,
                              Links links = Links::followed);

// How a new file may be seen by others.
enum class FileAccess {
  private_file,  // the owner alone reads and writes it
  shared,        // as the user's file creation mask allows
};

// A file open for writing, closed when it goes.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates `path`, which must not exist yet (file_exists when it does), as a regular
  // file; never follows a link there, never waits.
  std::error_code create_new(const std::filesystem::path& path, FileAccess access);
  // Gives the open file the permissions of the file at `model`.
  void copy_permissions_from(const std::filesystem::path& model);
  // All of `bytes`, or why not (no_space_on_device when the disk takes nothing).
  std::error_code write(std::string_view bytes);
  // Closes the file, first flushing it to the disk when `durable`.
  std::error_code close(bool durable);
  bool is_open() const { return handle_ >= 0; }

 private:
  std::intptr_t handle_ = -1;
};

// What `path` is, found without reading it (so without ever waiting on a FIFO or device).
FileType file_type(const std::filesystem::path& path, Links links = Links::followed);
// Which file `path` names, links followed, as the system tells files apart (its device
// and its number there); nothing when there is none. Two names of one file, through a
// link, ".." or a second hard link, have the same.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> file_identity(const std::filesystem::path& path);
// Whether this user may write the existing file at `path`: {} or why not.
std::error_code check_write_access(const std::filesystem::path& path);
// Creates the folder and each missing parent, each one private to its owner; a folder
// that exists keeps its permissions.
std::error_code make_private_folders(const std::filesystem::path& dir);
// A new private folder of its own in the system's temporary folder, named
// kRunFolderPrefix, this process's number, "-" and a part of its own.
std::error_code make_private_temp_folder(std::filesystem::path& made);
inline constexpr std::string_view kRunFolderPrefix = "kestravondel-";
// Whether `path` is a folder itself (not a link to one) and this user's own.
bool own_folder(const std::filesystem::path& path);
// The temporary folder the user named (TMPDIR) where no folder can be made in it, so
// that make_private_temp_folder passes it over for the system's own; empty: none.
std::string passed_over_temp_folder();
// Renames `from` over `to`, which it replaces whole in one step.
std::error_code rename_over(const std::filesystem::path& from, const std::filesystem::path& to);
// Makes the folder's entries (a rename into it) reach the disk.
std::error_code flush_folder(const std::filesystem::path& dir);
void remove_file(const std::filesystem::path& path);
// The names in a folder, "." and ".." left out; empty when it cannot be listed.
std::vector<std::string> folder_names(const std::filesystem::path& dir);

// This process's number, and whether the process of a number is still running.
std::uint64_t process_id();
bool process_running(std::uint64_t id);

}  // namespace kv::os

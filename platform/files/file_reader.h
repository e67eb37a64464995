#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/file_system.h"

namespace kv {

// The largest file of each kind the game reads, with the kind's name for messages.
struct FileLimit {
  std::string_view kind;  // "a key script"
  std::size_t bytes;
};
// Far more than any game needs, and little enough to hold in memory at once.
inline constexpr FileLimit kKeyScriptLimit{"a key script", 16 << 20};
inline constexpr FileLimit kRecordingLimit{"a recording", 16 << 20};
inline constexpr FileLimit kSettingsLimit{"a settings file", 64 << 10};
inline constexpr FileLimit kSaveFileLimit{"a saved game", 4096};

struct FileRead {
  enum class Status {
    ok,
    missing,     // nothing under that name
    not_a_file,  // a folder, a FIFO, a device or a refused link: never read, never waited on
    too_long,    // more than the kind's limit
    unreadable,  // the system refused to open or read it
  };
  Status status = Status::ok;
  os::FileType type = os::FileType::regular;  // what was found, for not_a_file
  std::error_code error;                      // the system's reason, for unreadable
  std::string bytes;                          // the whole file, when it was read
  bool ok() const { return status == Status::ok; }
};

// The one reader of every file the game and its runner take from outside: a regular
// file of at most `limit.bytes`, read whole; a link at `path` refused when told so.
FileRead read_file(const std::filesystem::path& path, const FileLimit& limit,
                   os::Links links = os::Links::followed);

// Why a read failed, in a few words that fit after "cannot read FILE: ": "it is a
// FIFO, not a regular file", "it is larger than 16 MB, the limit for a key script".
std::string read_failure(const FileRead& read, const FileLimit& limit);

// A size in the words of a message: "4096 bytes", "64 KB", "16 MB".
std::string size_words(std::size_t bytes);

}  // namespace kv

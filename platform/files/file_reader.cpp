/*
 * Sorts the outcome of one bounded read into a status, and turns that status into words for a
 * message. The bytes are handed on only when no check has failed, so a refused file leaves them
 * empty.
 */
#include "platform/files/file_reader.h"

#include "platform/files/file_type_words.h"

namespace kv {

FileRead read_file(const std::filesystem::path& path, const FileLimit& limit, os::Links links) {
  os::BoundedRead read = os::read_regular_file(path, limit.bytes, links);
  FileRead out;
  out.type = read.type;
  out.error = read.error;
  // A path that runs through a plain file as if it were a folder also counts as missing.
  if (read.error == std::errc::no_such_file_or_directory ||
      read.error == std::errc::not_a_directory)
    out.status = FileRead::Status::missing;
  else if (read.error)
    out.status = FileRead::Status::unreadable;
  else if (read.type != os::FileType::regular)
    out.status = FileRead::Status::not_a_file;
  else if (read.too_long)
    out.status = FileRead::Status::too_long;
  else
    out.bytes = std::move(read.bytes);
  return out;
}

std::string read_failure(const FileRead& read, const FileLimit& limit) {
  switch (read.status) {
    case FileRead::Status::not_a_file:
      return not_regular_words(read.type);
    case FileRead::Status::too_long:
      return "it is larger than " + size_words(limit.bytes) + ", the limit for " +
             std::string(limit.kind);
    case FileRead::Status::missing:
    case FileRead::Status::unreadable:
      return read.error.message();
    case FileRead::Status::ok:
      break;
  }
  return {};
}

std::string size_words(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  // Only exact multiples are shortened: 1572864 is no whole number of MB and becomes "1536 KB",
  // while 5000 stays "5000 bytes".
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0 && bytes > 4096)
    return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace kv

#include "platform/files/file_reader.h"

namespace kv {

namespace {

std::string_view type_words(os::FileType type) {
  switch (type) {
    case os::FileType::folder:
      return "a folder";
    case os::FileType::fifo:
      return "a FIFO";
    case os::FileType::device:
      return "a device";
    case os::FileType::missing:
    case os::FileType::regular:
    case os::FileType::other:
      break;
  }
  return "a special file";
}

}  // namespace

FileRead read_file(const std::filesystem::path& path, const FileLimit& limit) {
  os::BoundedRead read = os::read_regular_file(path, limit.bytes);
  FileRead out;
  out.type = read.type;
  out.error = read.error;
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
      return "it is " + std::string(type_words(read.type)) + ", not a regular file";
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
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0 && bytes > 4096)
    return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace kv

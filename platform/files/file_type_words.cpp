/*
 * Puts a file type into words, first as a short phrase and then as the reason built around it.
 */
#include "platform/files/file_type_words.h"

namespace kv {

std::string_view file_type_words(os::FileType type) {
  switch (type) {
    case os::FileType::folder:
      return "a folder";
    case os::FileType::fifo:
      return "a FIFO";
    case os::FileType::device:
      return "a device";
    case os::FileType::link:
      return "a symbolic link";
    // Named rather than left to a default, so compilers can warn about an unhandled new type.
    case os::FileType::missing:
    case os::FileType::regular:
    case os::FileType::other:
      break;
  }
  return "a special file";
}

std::string not_regular_words(os::FileType type) {
  return "it is " + std::string(file_type_words(type)) + ", not a regular file";
}

}  // namespace kv

/*
 * Converts paths to and from UTF-8 through the wide-character functions of known_folder.h.
 */
#include "platform/files/known_folder.h"
#include "platform/files/utf8_path.h"

namespace kv {

std::filesystem::path utf8_path(std::string_view text) {
  return std::filesystem::path(wide_from_utf8(std::string(text)));
}

std::string utf8_text(const std::filesystem::path& path) {
  // With the length given, no terminating zero is counted or cut off.
  return utf8_from_wide(path.c_str(), static_cast<int>(path.native().size()));
}

}  // namespace kv

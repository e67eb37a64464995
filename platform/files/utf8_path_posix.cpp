#include "platform/files/utf8_path.h"

namespace kv {

// A name is its bytes here.
std::filesystem::path utf8_path(std::string_view text) {
  return std::filesystem::path(std::string(text));
}

std::string utf8_text(const std::filesystem::path& path) {
  return path.string();
}

}  // namespace kv

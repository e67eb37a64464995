#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

// Text becomes a path, and a path text, only here: the game's text is UTF-8 on every
// system. On Windows each goes through the one conversion between UTF-8 and the wide
// characters of its file names, never the C library's locale, so that a file is given
// the same name there as on Linux.
std::filesystem::path utf8_path(std::string_view text);
std::string utf8_text(const std::filesystem::path& path);

}  // namespace kv

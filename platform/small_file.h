#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace kv {

// The largest key script or recording read: far more than any game needs.
inline constexpr std::size_t kLargestSmallFile = 16 << 20;

// Reads a whole file of at most kLargestSmallFile bytes into `out`. "" when it was
// read, else why not ("Is a directory", "Input/output error", "larger than 16 MB").
std::string read_small_file(const std::filesystem::path& path, std::string& out);

}  // namespace kv

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv::test {

// A PNG file as 8-bit red, green, blue pixels, row by row.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  std::array<std::uint8_t, 3> at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// Reads any PNG as RGB; nothing when the file is missing or not a PNG.
std::optional<RgbImage> read_png(const std::string& path);

// A picture's path in the temporary directory, named for the test and this process.
std::string temp_png(const std::string& name);

}  // namespace kv::test

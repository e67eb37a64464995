/*
 * Reads PNG files through libpng's simplified interface and names temporary pictures.
 */
#include "tests/support/png_read.h"

#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace kv::test {

std::optional<RgbImage> read_png(const std::string& path) {
  png_image image;
  // libpng requires a zeroed structure with its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Asking for RGB here makes libpng convert other formats, and PNG_IMAGE_SIZE below depends on
  // it.
  image.format = PNG_FORMAT_RGB;
  RgbImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

std::string temp_png(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("kestrav_" + name + "_" + std::to_string(::getpid()) + ".png"))
      .string();
}

}  // namespace kv::test

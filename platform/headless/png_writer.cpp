#include "platform/headless/png_writer.h"

#include <png.h>

#include <cstring>

#include "platform/headless/screen_rgb.h"

namespace kv {

std::string write_screen_png(const Screen& screen, const std::string& path) {
  const std::vector<std::uint8_t> rgb = screen_rgb(screen);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(screen.width());
  image.height = static_cast<png_uint_32>(screen.height());
  image.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) return {};
  std::string why = image.message[0] ? image.message : "unknown failure";
  png_image_free(&image);
  return "cannot write " + path + ": " + why;
}

}  // namespace kv

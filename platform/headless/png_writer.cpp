#include "platform/headless/png_writer.h"

#include <png.h>

#include <cstring>

#include "platform/headless/screen_rgb.h"

namespace kv {
namespace {

std::string write_png(int width, int height, png_uint_32 format, const std::uint8_t* pixels,
                      const std::string& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  if (png_image_write_to_file(&image, path.c_str(), 0, pixels, 0, nullptr)) return {};
  std::string why = image.message[0] ? image.message : "unknown failure";
  png_image_free(&image);
  return "cannot write " + path + ": " + why;
}

}  // namespace

std::string write_screen_png(const Screen& screen, const std::string& path) {
  const std::vector<std::uint8_t> rgb = screen_rgb(screen);
  return write_png(screen.width(), screen.height(), PNG_FORMAT_RGB, rgb.data(), path);
}

std::string write_rgba_png(int width, int height, const std::vector<std::uint8_t>& rgba,
                           const std::string& path) {
  return write_png(width, height, PNG_FORMAT_RGBA, rgba.data(), path);
}

}  // namespace kv

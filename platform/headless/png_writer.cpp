/*
 * Encodes pixels as PNG with libpng's simplified API and hands the finished bytes to
 * write_whole_file. Both public functions go through write_png and differ only in pixel format and
 * source. Failures come back as text naming the path.
 */
#include "platform/headless/png_writer.h"

#include <png.h>

#include <cstring>

#include "platform/files/file_replacement.h"
#include "platform/headless/screen_rgb.h"
#include "platform/replay/quoted_text.h"

namespace kv {
namespace {

std::string write_png(int width, int height, png_uint_32 format, const std::uint8_t* pixels,
                      const std::string& path) {
  png_image image;
  // Zeroing also clears the opaque pointer, which libpng requires to be null before a write.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  // Made in memory, so that only a whole picture ever reaches the file.
  png_alloc_size_t size = 0;
  std::string png;
  // This first pass only finds the size needed; the row stride of 0 means the rows are packed
  // without gaps.
  bool made = png_image_write_get_memory_size(image, size, 0, pixels, 0, nullptr);
  if (made) {
    png.resize(size);
    made = png_image_write_to_memory(&image, png.data(), &size, 0, pixels, 0, nullptr);
    // Cuts the string to the byte count the second pass reported.
    png.resize(size);
  }
  if (!made) {
    std::string why = image.message[0] ? image.message : "the picture could not be made";
    png_image_free(&image);
    return "cannot write " + printable_text(path) + ": " + why;
  }
  const std::string error = write_whole_file(path, png);
  return error.empty() ? error : "cannot write " + printable_text(path) + ": " + error;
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

/*
 * Turns the screen into an uncompressed 24-bit BMP in memory and then writes it to disk in one
 * call. Each pixel's palette index is looked up on the way, so the file holds plain colours and
 * needs no colour table. A non-empty answer from the write is the reason it failed, and is passed
 * on in the returned line.
 */
#include "platform/win32/bmp_screenshot.h"

#include <cstdint>

#include "platform/files/file_replacement.h"
#include "platform/win32/known_folder.h"
#include "platform/window/screenshot_name.h"

namespace kv {

namespace {

void put_le(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit BMP: the file header, the info header, then the rows bottom first, each
// padded to four bytes.
std::string bmp_bytes(const Screen& screen) {
  const int w = screen.width(), h = screen.height();
  // Rounds up to a multiple of four: 5 pixels are 15 bytes and take 16, while 640 are 1920 and
  // need no padding.
  const int row_bytes = (w * 3 + 3) / 4 * 4;
  constexpr std::uint32_t kHeaders = 14 + 40;
  std::string out;
  out += "BM";
  put_le(out, kHeaders + static_cast<std::uint32_t>(row_bytes * h), 4);
  put_le(out, 0, 4);
  // The pixels start right after both headers, at byte 54, as no palette lies between.
  put_le(out, kHeaders, 4);
  put_le(out, 40, 4);
  put_le(out, static_cast<std::uint32_t>(w), 4);
  put_le(out, static_cast<std::uint32_t>(h), 4);
  put_le(out, 1, 2);                              // planes
  put_le(out, 24, 2);                             // bits per pixel
  for (int i = 0; i < 6; ++i) put_le(out, 0, 4);  // no compression, sizes, palette
  const auto& palette = screen.palette();
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const Rgb& c = palette[screen.pixel(x, y)];
      out += static_cast<char>(component_8bit(c.b));
      out += static_cast<char>(component_8bit(c.g));
      out += static_cast<char>(component_8bit(c.r));
    }
    out.append(static_cast<std::size_t>(row_bytes - w * 3), '\0');
  }
  return out;
}

}  // namespace

std::string write_bmp_screenshot(const Screen& screen) {
  std::filesystem::path folder = known_folder(FOLDERID_Pictures);
  // With no Pictures folder to be had, the picture goes where the program runs.
  if (folder.empty()) folder = std::filesystem::current_path();
  const std::filesystem::path file = new_screenshot_name(folder, ".bmp");
  if (const std::string why = write_whole_file(file, bmp_bytes(screen)); !why.empty())
    return "cannot write the screenshot: " + why;
  return "screenshot written to " + utf8_from_wide(file.c_str());
}

}  // namespace kv

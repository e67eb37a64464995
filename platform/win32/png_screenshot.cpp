/*
 * Encodes the screen as a PNG and writes it under a new name, returning a line for the player
 * whether or not the write succeeded.
 */
#include "platform/win32/png_screenshot.h"

#include <ctime>

#include "platform/files/file_replacement.h"
#include "platform/files/known_folder.h"
#include "platform/win32/screen_png.h"
#include "platform/window/screenshot_name.h"

namespace kv {

std::string write_png_screenshot(const Screen& screen) {
  std::filesystem::path folder = known_folder(FOLDERID_Pictures);
  // An empty path means no Pictures folder was found; the current directory serves instead.
  if (folder.empty()) folder = std::filesystem::current_path();
  const std::filesystem::path file = new_screenshot_name(folder, ".png", std::time(nullptr));
  if (const std::string why = write_whole_file(file, screen_png(screen)); !why.empty())
    return "cannot write the screenshot: " + why;
  return "screenshot written to " + utf8_from_wide(file.c_str());
}

}  // namespace kv

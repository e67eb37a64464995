/*
 * Saves the screen as a PNG under a fresh name and answers with a sentence either way: a non-empty
 * result from the PNG writer is the reason it failed.
 */
#include "platform/sdl/screenshot.h"

#include <ctime>

#include "platform/headless/png_writer.h"
#include "platform/replay/quoted_text.h"
#include "platform/sdl/user_dirs.h"
#include "platform/window/screenshot_name.h"

namespace kv {

std::string write_screenshot(const Screen& screen) {
  const std::filesystem::path file =
      new_screenshot_name(pictures_folder(), ".png", std::time(nullptr));
  if (const std::string why = write_screen_png(screen, file.string()); !why.empty())
    return "cannot write the screenshot: " + why;
  return "screenshot written to " + printable_text(file.string());
}

}  // namespace kv

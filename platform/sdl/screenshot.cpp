#include "platform/sdl/screenshot.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/headless/png_writer.h"
#include "platform/sdl/user_dirs.h"

namespace kv {

namespace {

std::string time_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::string write_screenshot(const Screen& screen) {
  const std::filesystem::path folder = xdg_folder("XDG_PICTURES_DIR", "Pictures");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string stem = "kestravondel-" + time_stamp();
  std::filesystem::path file = folder / (stem + ".png");
  for (int n = 2; std::filesystem::exists(file, ec); ++n)
    file = folder / (stem + "-" + std::to_string(n) + ".png");
  if (const std::string why = write_screen_png(screen, file.string()); !why.empty())
    return "cannot write the screenshot: " + why;
  return "screenshot written to " + file.string();
}

}  // namespace kv

/*
 * Finds a free screenshot name by trying numbered candidates until nothing stands at one; the file
 * itself is not created here.
 */
#include "platform/window/screenshot_name.h"

#include <ctime>
#include <string>
#include <system_error>

#include "platform/window/local_time.h"

namespace kv {

namespace {

// Whether anything stands at `path` itself, a link not followed.
bool taken(const std::filesystem::path& path) {
  std::error_code ec;
  // When the status cannot be determined, exists() gives false and the name counts as free.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

std::filesystem::path new_screenshot_name(const std::filesystem::path& folder,
                                          std::string_view extension, std::time_t now) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string stem = "kestravondel-" + local_time_stamp(now);
  const std::string ext(extension);
  std::filesystem::path file = folder / (stem + ext);
  // With the plain name and -2 taken, -3 is returned.
  for (int n = 2; taken(file); ++n) file = folder / (stem + "-" + std::to_string(n) + ext);
  return file;
}

}  // namespace kv

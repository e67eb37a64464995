#include "platform/window/screenshot_name.h"

#include <ctime>
#include <string>
#include <system_error>

#include "platform/window/local_time.h"

namespace kv {

std::filesystem::path new_screenshot_name(const std::filesystem::path& folder,
                                          std::string_view extension) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string stem = "kestravondel-" + local_time_stamp(std::time(nullptr));
  const std::string ext(extension);
  std::filesystem::path file = folder / (stem + ext);
  for (int n = 2; std::filesystem::exists(file, ec); ++n)
    file = folder / (stem + "-" + std::to_string(n) + ext);
  return file;
}

}  // namespace kv

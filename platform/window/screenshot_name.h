#pragma once

#include <ctime>
#include <filesystem>
#include <string_view>

namespace kv {

// A new file in `folder` (created when missing) for a screenshot taken at `now`:
// kestravondel-YYYYMMDD-HHMMSS`extension`, with -2, -3 ... before the extension when
// that name is taken by anything (a link, even one pointing nowhere, a FIFO, a folder).
std::filesystem::path new_screenshot_name(const std::filesystem::path& folder,
                                          std::string_view extension, std::time_t now);

}  // namespace kv

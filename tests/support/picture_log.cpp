/*
 * Keeps a copy of each shown screen that differs from the one before.
 */
#include "tests/support/picture_log.h"

#include <algorithm>

namespace kv::test {

void PictureLog::present(const Screen& screen) {
  if (!pictures_.empty()) {
    const Screen& last = pictures_.back();
    const auto size = static_cast<std::size_t>(screen.width()) * screen.height();
    // Comparing modes first ensures equally large pixel buffers.
    if (last.mode() == screen.mode() &&
        std::equal(screen.pixels(), screen.pixels() + size, last.pixels()))
      return;
  }
  pictures_.push_back(screen);
}

}  // namespace kv::test

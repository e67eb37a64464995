/*
 * Writes one line per wait to a file named by the environment, emptying that file when it is
 * opened; the log owns the open file and closes it when destroyed.
 */
#include "platform/clock/pacing_log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/replay/quoted_text.h"

namespace kv {

std::unique_ptr<PacingLog> PacingLog::from_environment() {
  const char* path = std::getenv("KESTRAV_PACING_LOG");
  if (path == nullptr || *path == '\0') return nullptr;
  std::FILE* f = std::fopen(path, "w");
  if (f == nullptr) {
    // Taken before anything else is called, since later calls may change errno.
    const std::string why = std::strerror(errno);
    std::fprintf(stderr, "kestravondel: cannot write the pacing log %s: %s\n",
                 quoted_path(path).c_str(), why.c_str());
    return nullptr;
  }
  return std::make_unique<PacingLog>(f);
}

PacingLog::~PacingLog() {
  std::fclose(file_);
}

void PacingLog::note(double steps, double nominal_s, double deadline_s, double returned_s) {
  std::fprintf(file_, "%.0f %.9f %.9f %.9f\n", steps, nominal_s, deadline_s, returned_s);
}

}  // namespace kv

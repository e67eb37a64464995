/*
 * Gathers the waits in memory and writes them from the destructor, so the log's file is not
 * touched while the run is being timed.
 */
#include "platform/pacing_log.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

std::unique_ptr<PacingLog> PacingLog::from_environment() {
  const char* path = std::getenv("KESTRAV_PACING_LOG");
  // An unset and an empty variable both give a null pointer.
  if (path == nullptr || *path == '\0') return nullptr;
  return std::make_unique<PacingLog>(path);
}

PacingLog::~PacingLog() {
  std::FILE* f = std::fopen(path_.c_str(), "w");
  if (f == nullptr) {
    std::fprintf(stderr, "kestravondel: cannot write the pacing log %s\n", path_.c_str());
    return;
  }
  for (const Entry& e : entries_)
    std::fprintf(f, "%.0f %.9f %.9f %.9f\n", e.steps, e.nominal_s, e.deadline_s, e.returned_s);
  std::fclose(f);
}

}  // namespace kv

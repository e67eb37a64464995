#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kv {

// A record of every pause and wait, for measuring how steady the pauses run on the
// real clock (scripts/bench-pacing.sh). Kept only when the environment variable
// KESTRAV_PACING_LOG names a file; written there when the run ends, one line per wait:
//   steps nominal_s deadline_s returned_s
// with steps the busy-pause count (-1 for any other wait), nominal_s the time the wait
// added to the running deadline, and the two times on the clock of the run.
class PacingLog {
 public:
  static std::unique_ptr<PacingLog> from_environment();
  explicit PacingLog(std::string path) : path_(std::move(path)) {}
  PacingLog(const PacingLog&) = delete;
  PacingLog& operator=(const PacingLog&) = delete;
  ~PacingLog();

  void note(double steps, double nominal_s, double deadline_s, double returned_s) {
    entries_.push_back({steps, nominal_s, deadline_s, returned_s});
  }

 private:
  struct Entry {
    double steps, nominal_s, deadline_s, returned_s;
  };
  std::string path_;
  std::vector<Entry> entries_;
};

}  // namespace kv

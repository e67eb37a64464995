#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace kv {

// A record of every pause and wait, for measuring how steady the pauses run on the
// real clock (scripts/bench-pacing.sh). Kept only when the environment variable
// KESTRAV_PACING_LOG names a file, and written there as the run goes, one line per
// wait:
//   steps nominal_s deadline_s returned_s
// with steps the busy-pause count (-1 for any other wait), nominal_s the time the wait
// added to the running deadline, and the two times on the clock of the run.
class PacingLog {
 public:
  // Nothing when the variable is not set, or (after saying so) when the file cannot be
  // written.
  static std::unique_ptr<PacingLog> from_environment();
  explicit PacingLog(std::FILE* file) : file_(file) {}
  PacingLog(const PacingLog&) = delete;
  PacingLog& operator=(const PacingLog&) = delete;
  ~PacingLog();

  void note(double steps, double nominal_s, double deadline_s, double returned_s);

 private:
  std::FILE* file_;
};

}  // namespace kv

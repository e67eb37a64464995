#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::test {

// A run of the real kestrav-headless binary in a fresh directory of its own, which
// holds the key script and every file the run writes; removed afterwards. The run's
// XDG_DATA_HOME is its "data" folder and its TMPDIR its "tmp" folder.
class HeadlessRun {
 public:
  HeadlessRun();
  ~HeadlessRun();
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  // A file of the run's directory (relative paths in arguments refer to it).
  std::filesystem::path path(std::string_view name) const { return dir_ / name; }
  void write(std::string_view name, std::string_view text) const;
  std::string read(std::string_view name) const;

  // Runs the binary with these arguments, the run's directory as working directory
  // and standard input closed. Returns the exit status (-1 if it did not exit).
  int run(const std::vector<std::string>& args);
  const std::string& out() const { return out_; }
  // Runs from now on may write files of at most this many bytes (a longer write fails
  // with "File too large"), as on a disk that fills up.
  void limit_file_size(std::size_t bytes) { file_size_limit_ = bytes; }
  // Runs from now on are killed after this many seconds (status 137), so that a run
  // that hangs fails its test instead of holding it up.
  void limit_run_time(int seconds) { run_time_limit_ = seconds; }
  // Runs from now on may map at most this many bytes of memory in all (under the address
  // sanitizer, which maps far more for itself, no limit is set).
  void limit_memory(std::size_t bytes) { memory_limit_ = bytes; }
  // Runs from now on have TMPDIR set to this instead of the run directory's "tmp".
  void set_temp_folder(std::string folder) { temp_folder_ = std::move(folder); }
  const std::string& err() const { return err_; }

 private:
  std::filesystem::path dir_;
  std::optional<std::size_t> file_size_limit_;
  std::optional<int> run_time_limit_;
  std::optional<std::size_t> memory_limit_;
  std::optional<std::string> temp_folder_;
  std::string out_;
  std::string err_;
};

// A number field of a state dump ("ship_x": 15 -> 15); nothing when it is missing.
std::optional<double> state_number(std::string_view json, std::string_view field);

// A recording of this build as the build of format 3 made it: its version line says 3
// and it holds no saved or not-saved lines (that build noted no saves; the rest is alike).
std::string as_format_3(std::string_view recording);

}  // namespace kv::test

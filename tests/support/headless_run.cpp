/*
 * Runs the headless binary as a child process in a temporary directory and collects its output and
 * exit status. The constructor makes the directory, the limits set beforehand shape the command
 * line and the child's inherited state, and run() waits for the child before it reads the two
 * output files back. Two free functions help tests to read state dumps and to turn recordings into
 * the older format.
 */
#include "tests/support/headless_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <charconv>
#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace kv::test {

HeadlessRun::HeadlessRun() {
  // mkdtemp overwrites the XXXXXX in place, so it needs a string of our own to write to.
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrav-run-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory for the run");
  dir_ = pattern;
  std::filesystem::create_directory(path("tmp"));
}

HeadlessRun::~HeadlessRun() {
  // With an error code remove_all reports failures without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void HeadlessRun::write(std::string_view name, std::string_view text) const {
  std::ofstream(path(name), std::ios::binary) << text;
}

std::string HeadlessRun::read(std::string_view name) const {
  std::ifstream in(path(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int HeadlessRun::run(const std::vector<std::string>& args) {
  const std::string out_file = path(".stdout").string();
  const std::string err_file = path(".stderr").string();
  std::vector<std::string> argv_text;
  // The wrappers nest from the outside in: timeout starts prlimit, which starts the binary. This
  // assigns the whole list, so it has to come first.
  if (run_time_limit_) argv_text = {"timeout", "-s", "KILL", std::to_string(*run_time_limit_)};
#if !defined(__SANITIZE_ADDRESS__)
  if (memory_limit_) {
    argv_text.emplace_back("prlimit");
    argv_text.push_back("--as=" + std::to_string(*memory_limit_));
  }
#endif
  argv_text.emplace_back(KESTRAV_HEADLESS_BIN);
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  // These pointers lead into argv_text, which must not change until the child has been started.
  std::vector<char*> argv;
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the child in the order they were added.
  posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
  posix_spawn_file_actions_addclose(&actions, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // The child inherits the limit, and the ignored signal that would otherwise kill it
  // at the limit; this process has both only while it starts the child.
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  void (*old_handler)(int) = SIG_DFL;
  if (file_size_limit_) {
    // Only the soft limit is lowered; with the hard limit kept, the old value can be put back
    // afterwards.
    const rlimit limit{*file_size_limit_, old_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    old_handler = std::signal(SIGXFSZ, SIG_IGN);
  }
  pid_t pid = 0;
  // The player's folders and the temporary folder are the run directory's own.
  std::vector<std::string> env_text = {"XDG_DATA_HOME=" + path("data").string(),
                                       "TMPDIR=" + temp_folder_.value_or(path("tmp").string())};
  // Inherited values of the two variables are left out, so the child finds each of them once, with
  // the run's own value.
  for (char** e = environ; *e; ++e) {
    const std::string_view entry = *e;
    if (!entry.starts_with("XDG_DATA_HOME=") && !entry.starts_with("TMPDIR="))
      env_text.emplace_back(entry);
  }
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // This comes before the throw, so that a failed start does not leave the test process under the
  // limit.
  if (file_size_limit_) {
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
  }
  // With a wrapper, argv[0] is the wrapper, so a binary that cannot start shows up in the exit
  // status instead.
  if (spawned != 0) throw std::runtime_error("cannot start " KESTRAV_HEADLESS_BIN);
  int status = 0;
  waitpid(pid, &status, 0);
  out_ = read(".stdout");
  err_ = read(".stderr");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<double> state_number(std::string_view json, std::string_view field) {
  // The opening quote keeps "x" from matching inside "ship_x". The first match counts, and parsing
  // stops at the first character that is not part of the number, such as a comma.
  const std::string key = "\"" + std::string(field) + "\": ";
  const auto at = json.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const char* first = json.data() + at + key.size();
  double v = 0.0;
  const auto [ptr, ec] = std::from_chars(first, json.data() + json.size(), v);
  if (ec != std::errc{}) return std::nullopt;
  return v;
}

std::string as_format_3(std::string_view recording) {
  std::string out;
  while (!recording.empty()) {
    const std::size_t end = recording.find('\n');
    // The line keeps its newline, so the output has the same line ends; a last line without one is
    // taken whole.
    std::string_view line = recording.substr(0, end == std::string_view::npos ? end : end + 1);
    recording.remove_prefix(line.size());
    if (line.starts_with("saved ") || line.starts_with("not-saved ")) continue;
    if (line.starts_with("version 4 ")) {
      out += "version 3 ";
      // "version 4 " is 10 characters long.
      line.remove_prefix(10);
    }
    out += line;
  }
  return out;
}

}  // namespace kv::test

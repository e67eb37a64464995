/*
 * Runs a score board as a child process and makes the recordings that tests send to it. The
 * constructor lets the system pick the port, then reads the child's standard output through a pipe
 * until the port is announced; clients are built from that number, so they are of use only after a
 * successful start. Standard error goes to a log in the data folder, which a failed start quotes.
 * Killing also reaps the child, and the destructor does the same if no test did it earlier.
 */
#include "tests/scores/board_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/headless_run.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace kv::test {

namespace {

// How long a board may take to start on a loaded machine.
constexpr int kStartSeconds = 120;

}  // namespace

BoardProcess::BoardProcess(const std::filesystem::path& data, const std::vector<std::string>& args)
    : log_(data / "board.log") {
  // The child opens its log inside this folder, and opening a file does not create the folders
  // above it.
  std::filesystem::create_directories(data);
  int out[2];
  // Close-on-exec keeps both ends out of spawned programs; the copy that dup2 makes as descriptor
  // 1 does not carry the flag, so the board still gets its output.
  if (pipe2(out, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return;
  }
  std::vector<std::string> words = {KESTRAV_SCORES_BIN, "--listen", "127.0.0.1:0"};
  words.insert(words.end(), args.begin(), args.end());
  // These pointers lead into the strings of `words`, which must not change or go away before the
  // spawn.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = {"XDG_DATA_HOME=" + data.string()};
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("XDG_DATA_HOME=")) env_text.emplace_back(*e);
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end closed, read() returns 0 as soon as the board dies, instead of the
  // loop waiting for the deadline.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    pid_ = -1;
    ADD_FAILURE() << "cannot start " << KESTRAV_SCORES_BIN;
    return;
  }
  // The board says where it listens once it takes requests (after what it replayed
  // again, if anything).
  std::string said;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
  // The line must be complete, since a read may end inside the port number: 43127 cut after two
  // digits would pass for port 43.
  const auto told = [&said] {
    const auto at = said.find("listening on");
    return at != std::string::npos && said.find('\n', at) != std::string::npos;
  };
  while (!told() && std::chrono::steady_clock::now() < deadline) {
    pollfd fd{out[0], POLLIN, 0};
    // The wait is cut into seconds so that the deadline is looked at even when the board stays
    // silent.
    if (poll(&fd, 1, 1000) <= 0) continue;
    char buf[256];
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    said.append(buf, static_cast<std::size_t>(n));
  }
  close(out[0]);
  const auto at = said.find("127.0.0.1:");
  if (at != std::string::npos) port_ = std::atoi(said.c_str() + at + 10);
  if (port_ == 0) ADD_FAILURE() << "the board did not start: " << said << output();
}

BoardProcess::~BoardProcess() {
  kill_now();
}

httplib::Client BoardProcess::client() const {
  httplib::Client c("127.0.0.1", port_);
  c.set_read_timeout(120, 0);
  c.set_write_timeout(120, 0);
  c.set_connection_timeout(30, 0);
  return c;
}

void BoardProcess::kill_now() {
  // After a failed start or an earlier kill pid_ is -1, and kill() with -1 would signal every
  // process the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  // Waiting here means the board is gone on return and leaves no zombie.
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

std::string BoardProcess::output() const {
  return file_bytes(log_);
}

httplib::Result submit(httplib::Client& client, const std::string& name,
                       const std::string& recording) {
  return client.Post("/api/scores?name=" + httplib::detail::encode_query_param(name), recording,
                     "text/plain");
}

std::string quit_recording(int n) {
  HeadlessRun run;
  run.write("quit.keys", "1 n\n6 q\n");
  char clock[32];
  // The hundredths are split into minutes, seconds and rest: 2079 gives 10:00:20.79. The minutes
  // wrap, so 360000 gives the same clock as 0.
  std::snprintf(clock, sizeof clock, "10:%02d:%02d.%02d", n / 6000 % 60, n / 100 % 60, n % 100);
  EXPECT_EQ(run.run({"--keys", "quit.keys", "--clock", clock, "--record", "game.rec"}), 0)
      << run.err();
  return run.read("game.rec");
}

const WonGame& won_game() {
  // A static local is set up once, even with several threads calling, so the two runs are paid for
  // by the first caller.
  static const WonGame game = [] {
    HeadlessRun run;
    EXPECT_EQ(run.run({"--autopilot", "--record", "won.rec"}), 0) << run.err();
    EXPECT_EQ(run.run({"--replay", "won.rec", "--state", "replayed.json"}), 0) << run.err();
    return WonGame{run.read("won.rec"), run.read("replayed.json")};
  }();
  return game;
}

}  // namespace kv::test

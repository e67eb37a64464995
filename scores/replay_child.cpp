/*
 * Runs a replay in a process of its own, so that one that hangs, crashes or runs out of memory
 * ends only that process. The parent's side, replay_in_child, makes two pipes, spawns the program,
 * exchanges recording and answer through talk, then reaps the child and looks at how it ended
 * before it parses the text. The child's side, run_replay_child, limits itself before it reads
 * anything. Both depend on one line format, so a field added to replay_verdict_text needs its
 * branch in parse_replay_verdict.
 */
#include "scores/replay_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

extern char** environ;

namespace kv {

namespace {

// What a replay's save files may take: a saved game is one short line.
constexpr rlim_t kLargestChildFile = 1 << 20;

void limit(int resource, rlim_t soft, rlim_t hard) {
  const rlimit r{soft, hard};
  setrlimit(resource, &r);
}

// A text of exactly `largest` bytes is read whole; one byte more fails, without waiting for the
// rest.
bool read_all(int fd, std::string& out, std::size_t largest) {
  char buf[65536];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buf, static_cast<std::size_t>(n));
    if (out.size() > largest) return false;
  }
}

// A write may take only part of the text, so the loop drops what was taken and goes on. An error
// ends it silently, and the parent has to notice the cut-off verdict.
void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

double monotonic_seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

ReplayVerdict failed(int status, std::string reason) {
  ReplayVerdict v;
  v.status = status;
  v.reason = std::move(reason);
  return v;
}

// One line of the verdict: a word, a blank, the rest of the line.
std::string line(std::string_view word, const std::string& value) {
  // A line break inside a value would start a new line, which the parser could take for another
  // field.
  std::string clean = value;
  for (char& c : clean)
    if (c == '\n' || c == '\r') c = ' ';
  return std::string(word) + " " + clean + "\n";
}

// The number must fill the whole text: "12x" and an empty value both fail.
template <class T>
bool number(std::string_view text, T& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && ptr == text.data() + text.size();
}

// Sends `recording` to the child on `to`, reads its verdict from `from` until it ends or
// `deadline` passes. False when the time ran out.
bool talk(int to, int from, std::string_view recording, double deadline, std::string& answer) {
  std::size_t sent = 0;
  bool open_to = true;
  for (;;) {
    // Closing the pipe tells the child that the recording is complete, since read_all reads on
    // until end of file. An empty recording is closed on the first pass.
    if (open_to && sent == recording.size()) {
      close(to);
      open_to = false;
    }
    // poll skips an entry with a negative descriptor, so once `to` is closed only the answer is
    // waited for.
    pollfd fds[2] = {{from, POLLIN, 0}, {open_to ? to : -1, POLLOUT, 0}};
    const double left = deadline - monotonic_seconds();
    if (left <= 0) break;
    // The cast rounds down, so 1 is added: with 0.0004 s left, poll waits 1 ms instead of
    // returning at once.
    const int ready = poll(fds, 2, static_cast<int>(left * 1000) + 1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    if (open_to && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(to, recording.data() + sent, recording.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
      // A child that has stopped reading gives EPIPE here, as main ignores SIGPIPE. Counting
      // everything as sent closes the pipe on the next pass, while its answer can still be read.
      if (n < 0 && errno != EINTR && errno != EAGAIN) sent = recording.size();
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buf[4096];
      const ssize_t n = read(from, buf, sizeof buf);
      if (n == 0) {
        if (open_to) close(to);
        return true;
      }
      if (n > 0) answer.append(buf, static_cast<std::size_t>(n));
      if (n < 0 && errno != EINTR) break;
      if (answer.size() > 65536) break;
    }
  }
  if (open_to) close(to);
  return false;
}

}  // namespace

int run_replay_child(const ReplayLimits& limits, std::size_t largest) {
  const auto seconds = static_cast<rlim_t>(limits.seconds);
  // At the soft limit the child gets SIGXCPU, which replay_in_child reports as too much time; the
  // hard limit, a second later, kills a process that outlived the signal.
  limit(RLIMIT_CPU, seconds, seconds + 1);
  // The address sanitizer reserves more address space than any limit a replay needs.
#if !defined(__SANITIZE_ADDRESS__)
  const auto bytes = static_cast<rlim_t>(limits.megabytes) << 20;
  limit(RLIMIT_AS, bytes, bytes);
#endif
  limit(RLIMIT_FSIZE, kLargestChildFile, kLargestChildFile);
  limit(RLIMIT_CORE, 0, 0);
  std::string recording;
  ReplayVerdict verdict;
  if (!read_all(STDIN_FILENO, recording, largest))
    verdict = failed(413, "the recording is longer than the board takes");
  else
    verdict = check_recording(recording);
  write_all(STDOUT_FILENO, replay_verdict_text(verdict));
  // A refusal also exits with 0, because the parent takes any other status for a failed replay and
  // does not read the verdict.
  return 0;
}

ReplayVerdict replay_in_child(const std::string& program, std::string_view recording,
                              const ReplayLimits& limits) {
  int in[2];
  int out[2];
  // Close-on-exec keeps these ends out of children spawned for other replays at the same time. A
  // copy of in[1] held there would keep this child from seeing end of file.
  if (pipe2(in, O_CLOEXEC) != 0) return failed(503, "the board cannot start a replay now");
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    return failed(503, "the board cannot start a replay now");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 lack the close-on-exec flag, so they stay open in the new program
  // while the original ends close.
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  const std::string seconds = std::to_string(limits.seconds);
  const std::string megabytes = std::to_string(limits.megabytes);
  const std::string largest = std::to_string(recording.size());
  // main's replay_child expects exactly these five arguments in this order, the program's name
  // included.
  std::vector<char*> argv = {
      const_cast<char*>(program.c_str()), const_cast<char*>(kReplayChildArg.data()),
      const_cast<char*>(seconds.c_str()), const_cast<char*>(megabytes.c_str()),
      const_cast<char*>(largest.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its copies of the child's ends: while it held out[1], talk would never see
  // the end of the answer.
  close(in[0]);
  close(out[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    return failed(503, std::string("the board cannot start a replay: ") + std::strerror(spawned));
  }
  std::string answer;
  // By default this is 40 s for 20 s of processor time. A busy child normally meets its own limit
  // first; the deadline catches one that only waits.
  const double deadline = monotonic_seconds() + 2.0 * limits.seconds;
  const bool ended = talk(in[1], out[0], recording, deadline, answer);
  close(out[0]);
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  // The child is reaped whether it was killed or ended by itself, so it does not stay a zombie.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Time is tested first: a child killed at the deadline was also ended by a signal, and the next
  // test would put it down to memory.
  if (!ended || (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU)))
    return failed(422, "the replay took longer than the board allows (" +
                           std::to_string(limits.seconds) + " s)");
  if (WIFSIGNALED(status) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return failed(422,
                  "the replay failed (it may need more than the board's " + megabytes + " MB)");
  return parse_replay_verdict(answer);
}

std::string replay_verdict_text(const ReplayVerdict& v) {
  std::string text = line("accepted", v.accepted ? "1" : "0");
  if (!v.accepted)
    return text + line("status", std::to_string(v.status)) + line("reason", v.reason);
  const VerifiedGame& g = v.game;
  return text + line("score", std::to_string(g.score)) + line("level", std::to_string(g.level)) +
         line("outcome", g.outcome) + line("frames", std::to_string(g.frames)) +
         line("cheat", g.cheat ? "1" : "0") + line("clock-skips", std::to_string(g.clock_skips)) +
         line("played-at", std::to_string(g.played_at)) + line("checksum", g.checksum) +
         line("identity", g.identity) + line("end", "1");
}

ReplayVerdict parse_replay_verdict(std::string_view text) {
  ReplayVerdict v;
  bool whole = false;
  bool told = false;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    const std::string_view l = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    // Only the first blank splits the line, so values such as a reason or an identity keep theirs.
    const std::size_t gap = l.find(' ');
    if (gap == std::string_view::npos) continue;
    const std::string_view word = l.substr(0, gap);
    const std::string_view value = l.substr(gap + 1);
    VerifiedGame& g = v.game;
    bool ok = true;
    if (word == "accepted") {
      v.accepted = value == "1";
      told = true;
    } else if (word == "status") {
      ok = number(value, v.status);
    } else if (word == "reason") {
      v.reason = value;
    } else if (word == "score") {
      ok = number(value, g.score);
    } else if (word == "level") {
      ok = number(value, g.level);
    } else if (word == "outcome") {
      g.outcome = value;
    } else if (word == "frames") {
      ok = number(value, g.frames);
    } else if (word == "cheat") {
      g.cheat = value == "1";
    } else if (word == "clock-skips") {
      ok = number(value, g.clock_skips);
    } else if (word == "played-at") {
      ok = number(value, g.played_at);
    } else if (word == "checksum") {
      g.checksum = value;
    } else if (word == "identity") {
      g.identity = value;
    } else if (word == "end") {
      whole = true;
    }
    if (!ok) return failed(503, "the replay's child answered nonsense");
  }
  // An acceptance needs its last line, `end`, so one cut off on the way is not listed with fields
  // left at their defaults. An empty answer fails because `told` is still false. The 503 makes
  // reverify_entries leave the entry as it was.
  if (!told || (v.accepted && !whole) || (!v.accepted && v.status < 400))
    return failed(503, "the replay's child answered nonsense");
  return v;
}

}  // namespace kv

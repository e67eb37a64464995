#pragma once

#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kv::test {

// A kestrav-scores of the test's own, listening on a free port of 127.0.0.1, its data
// folder (XDG_DATA_HOME) the one given. Killed when it goes.
class BoardProcess {
 public:
  // Starts the board with these arguments besides --listen and waits until it says it
  // listens; a board that fails to start fails the test (port() is 0).
  BoardProcess(const std::filesystem::path& data, const std::vector<std::string>& args = {});
  ~BoardProcess();
  BoardProcess(const BoardProcess&) = delete;
  BoardProcess& operator=(const BoardProcess&) = delete;

  int port() const { return port_; }
  // A client of the board, with time enough for a replay on a busy machine.
  httplib::Client client() const;
  // Kills the board at once (SIGKILL), as a crash or the machine's end would.
  void kill_now();
  // What the board wrote on its standard output and error.
  std::string output() const;

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::filesystem::path log_;
};

// A POST of `recording` under `name` (sent as it is, encoded in the query).
httplib::Result submit(httplib::Client& client, const std::string& name,
                       const std::string& recording);

// A recording of a short game played and quit at once on the headless machine, started at
// a time of day `n` hundredths of a second after 10:00: each `n` is another game.
std::string quit_recording(int n);

// A game won by the test pilot, recorded once for all tests: its recording and the
// state dump of its replay.
struct WonGame {
  std::string recording;
  std::string replayed_state;
};
const WonGame& won_game();

}  // namespace kv::test

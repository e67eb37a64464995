// kestrav-scores: the score board. Its command line, its database, the entries of older
// versions replayed again, then the HTTP service (board_server.h). Started again with
// --replay-child, it is the child one replay runs in (replay_child.h).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/save_location.h"
#include "platform/replay/game_version.h"
#include "scores/board_options.h"
#include "scores/board_server.h"
#include "scores/replay_child.h"
#include "scores/reverify.h"
#include "scores/score_store.h"

namespace {

void complain(const std::string& message) {
  std::fprintf(stderr, "kestrav-scores: %s\n", message.c_str());
}

// The child of one replay: its limits and the largest recording it reads from its
// arguments.
int replay_child(int argc, char** argv) {
  if (argc != 5) return 2;
  kv::ReplayLimits limits;
  limits.seconds = std::atoi(argv[2]);
  limits.megabytes = std::atoll(argv[3]);
  const auto largest = static_cast<std::size_t>(std::strtoull(argv[4], nullptr, 10));
  if (limits.seconds <= 0 || limits.megabytes <= 0) return 2;
  return kv::run_replay_child(limits, largest);
}

// The board's own SQLite file, in its data folder (made private if missing).
std::string default_database() {
  const std::filesystem::path dir = kv::default_save_dir().parent_path() / "kestrav-scores";
  std::error_code ec;
  if (std::filesystem::create_directories(dir, ec))
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
  return (dir / "scores.db").string();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == kv::kReplayChildArg) return replay_child(argc, argv);
  const kv::BoardArgs args =
      kv::parse_board_args(std::vector<std::string_view>(argv + 1, argv + argc));
  if (!args.error.empty()) {
    complain(args.error + " (try kestrav-scores --help)");
    return 2;
  }
  const kv::BoardOptions& o = args.options;
  if (o.help) {
    std::fputs(kv::kBoardUsage, stdout);
    return 0;
  }
  if (o.version) {
    std::printf("kestrav-scores %s\n", kv::readable_version(kv::game_version_words()).c_str());
    return 0;
  }
  // A client gone while its answer is written, or a replay's child gone, is no reason
  // to end the board.
  std::signal(SIGPIPE, SIG_IGN);
  std::unique_ptr<kv::ScoreStore> store;
  try {
    store = kv::open_score_store(o.database.empty() ? default_database() : o.database);
    const kv::Reverified again = kv::reverify_entries(*store, "/proc/self/exe", o.limits);
    if (again.replayed > 0)
      std::printf(
          "kestrav-scores: replayed %lld entries of other versions again: %lld no longer "
          "replay and are listed apart\n",
          again.replayed, again.no_longer);
  } catch (const kv::StoreError& e) {
    complain(e.what());
    return 1;
  }
  const bool served = kv::serve_board(o, *store, [&o](int port) {
    std::printf("kestrav-scores: listening on http://%s:%d/\n", o.host.c_str(), port);
    std::fflush(stdout);
  });
  if (!served) {
    complain("cannot listen on " + o.host + ":" + std::to_string(o.port));
    return 1;
  }
  return 0;
}

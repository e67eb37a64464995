#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scores/replay_child.h"

namespace kv {

// What kestrav-scores was asked for on its command line.
struct BoardOptions {
  bool help = false;
  bool version = false;
  std::string host = "127.0.0.1";
  int port = 8620;       // 0: any free port, said when the board is listening
  std::string database;  // an SQLite file or postgresql://...; "" the board's data folder's
  std::string page_dir;  // the browser build's files, served beside the table
  double rate_per_minute = 30;
  std::size_t largest_recording = 4 << 20;  // bytes
  ReplayLimits limits;
  int verifiers = 0;  // replays at once; 0: one per processor
};

// Reads the arguments after the program's name: the options, or why they are wrong.
struct BoardArgs {
  BoardOptions options;
  std::string error;
};
BoardArgs parse_board_args(const std::vector<std::string_view>& args);

// What --help prints.
extern const char* const kBoardUsage;

}  // namespace kv

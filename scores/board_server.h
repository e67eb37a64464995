#pragma once

#include <functional>
#include <string>

#include "scores/board_options.h"
#include "scores/score_store.h"

namespace kv {

// The board's HTTP service over `store`, as `options` say: the routes, the limits and
// the replays of every submission. `listening` is called with the port once requests
// are taken. Returns when the service stops, false when it could not listen.
bool serve_board(const BoardOptions& options, ScoreStore& store,
                 const std::function<void(int port)>& listening);

}  // namespace kv

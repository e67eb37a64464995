#pragma once

#include <memory>
#include <string>

#include "scores/score_store.h"

namespace kv {

// The entries in the SQLite file at `path`, made with its table when missing.
std::unique_ptr<ScoreStore> open_sqlite_store(const std::string& path);

}  // namespace kv

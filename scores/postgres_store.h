#pragma once

#include <memory>
#include <string>

#include "scores/score_store.h"

namespace kv {

// The entries on the PostgreSQL server `url` names (postgresql://...), its table made
// when missing. Any number of boards may share it.
std::unique_ptr<ScoreStore> open_postgres_store(const std::string& url);

}  // namespace kv

/*
 * Chooses the store by prefix: either PostgreSQL URL scheme goes to the server, any other text to
 * SQLite.
 */
#include "scores/postgres_store.h"
#include "scores/score_store.h"
#include "scores/sqlite_store.h"

namespace kv {

std::unique_ptr<ScoreStore> open_score_store(const std::string& database) {
  if (database.starts_with("postgresql://") || database.starts_with("postgres://"))
    return open_postgres_store(database);
  return open_sqlite_store(database);
}

}  // namespace kv

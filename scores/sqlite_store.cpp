// The board's entries in an SQLite file: one connection, one writer at a time, in WAL
// mode with full syncs, so an entry the board accepted is on the disk before it says so
// and a board killed at any moment leaves every accepted entry and no half one.
#include "scores/sqlite_store.h"

#include <sqlite3.h>

#include <mutex>

#include "scores/score_sql.h"

namespace kv {

namespace {

// Run at every open; a table already there is left as it is, so a column changed here does not
// reach existing files. UNIQUE on recording_hash keeps a game to one entry, and AUTOINCREMENT
// keeps a deleted entry's id from being given out again.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, score INTEGER NOT NULL, "
    "level INTEGER NOT NULL, outcome TEXT NOT NULL, frames INTEGER NOT NULL, "
    "cheat INTEGER NOT NULL, clock_skips INTEGER NOT NULL, played_at INTEGER NOT NULL, checksum "
    "TEXT NOT NULL, "
    "recording TEXT NOT NULL, recording_hash TEXT NOT NULL UNIQUE, verified_by TEXT NOT NULL, "
    "replays INTEGER NOT NULL, note TEXT NOT NULL, submitted INTEGER NOT NULL)";

// One prepared statement, finalized when it goes.
class Statement {
 public:
  // If preparing fails the destructor won't run, but SQLite then leaves s_ null, so there is
  // nothing to finalize.
  Statement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s_, nullptr) != SQLITE_OK) fail();
  }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, columns from 0. SQLITE_TRANSIENT makes SQLite copy the text, so v may
  // be gone before step runs.
  Statement& bind(int i, const std::string& v) {
    check(sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& bind(int i, long long v) {
    check(sqlite3_bind_int64(s_, i, v));
    return *this;
  }
  // True while there is a row.
  bool step() {
    const int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail();
    return false;
  }
  // Reads the current row, so it is valid only after step has returned true.
  long long integer(int col) const { return sqlite3_column_int64(s_, col); }
  std::string text(int col) const {
    // The text is fetched before its byte count, so the count is for the UTF-8 form. It is copied
    // because SQLite's pointer dies at the next step; a NULL column gives an empty string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, col))) : "";
  }

 private:
  void check(int rc) const {
    if (rc != SQLITE_OK) fail();
  }
  // The message belongs to the connection's latest call, so it must be read before another call
  // replaces it; the store's lock keeps other threads out meanwhile.
  [[noreturn]] void fail() const {
    throw StoreError(std::string("SQLite: ") + sqlite3_errmsg(db_));
  }

  // Borrowed: the store closes it, after its statements are gone.
  sqlite3* db_;
  sqlite3_stmt* s_ = nullptr;
};

// Each operation holds the mutex from start to end. Its Statement is declared after the lock, so
// it is finalized before the next thread gets the connection.
class SqliteStore final : public ScoreStore {
 public:
  explicit SqliteStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
      // A failed open may still leave a handle, which holds the reason and must be closed. The
      // message is copied first, as closing frees it.
      const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw StoreError("cannot open the database " + path + ": " + why);
    }
    // Other board processes may share the file: wait for their writes.
    sqlite3_busy_timeout(db_, 10000);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    exec(kSchema);
  }
  ~SqliteStore() override { sqlite3_close(db_); }

  Added add(const NewEntry& e) override {
    const std::lock_guard lock(mutex_);
    Statement insert(db_, score_sql::kInsert);
    score_sql::bind_new_entry(insert, e);
    // A row back means the entry was inserted, with its id in the first column. The id is read
    // before the second step, which runs the statement to its end, so a failure there throws
    // instead of reporting success.
    if (insert.step()) {
      const long long id = insert.integer(0);
      insert.step();
      return {id, true};
    }
    // No row means the insert added nothing: the same game sent twice gets the first entry's id
    // and false.
    Statement find(db_, score_sql::kFindRecording);
    find.bind(1, e.recording_hash);
    if (!find.step()) throw StoreError("SQLite: the entry was neither added nor found");
    return {find.integer(0), false};
  }

  std::vector<ScoreEntry> list(ScoreList which, long long offset, long long count) override {
    const std::lock_guard lock(mutex_);
    Statement q(db_, score_sql::list(which));
    // The limit is bound first and the offset second, the reverse of the arguments.
    q.bind(1, count).bind(2, offset);
    std::vector<ScoreEntry> out;
    while (q.step()) {
      out.push_back(score_sql::entry_from_row(q));
    }
    return out;
  }

  long long count(ScoreList which) override {
    const std::lock_guard lock(mutex_);
    Statement q(db_, score_sql::count(which));
    q.step();
    return q.integer(0);
  }

  std::optional<std::string> recording(long long id) override {
    const std::lock_guard lock(mutex_);
    Statement q(db_, score_sql::kRecording);
    q.bind(1, id);
    // An unknown id gives nullopt, which differs from an entry whose recording is empty.
    if (!q.step()) return std::nullopt;
    return q.text(0);
  }

  std::vector<long long> verified_by_other(const std::string& version) override {
    const std::lock_guard lock(mutex_);
    Statement q(db_, score_sql::kVerifiedByOther);
    q.bind(1, version);
    // Gathered whole before the lock goes, so the caller can then call recording or reverified for
    // each id; both take this same lock.
    std::vector<long long> ids;
    while (q.step()) ids.push_back(q.integer(0));
    return ids;
  }

  void reverified(long long id, const std::string& version, bool replays,
                  const std::string& note) override {
    const std::lock_guard lock(mutex_);
    Statement q(db_, score_sql::kReverified);
    q.bind(1, version).bind(2, static_cast<long long>(replays)).bind(3, note).bind(4, id);
    q.step();
  }

 private:
  void exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      // SQLite allocated the message, so it is copied and freed before the throw.
      const std::string why = error ? error : "failed";
      sqlite3_free(error);
      throw StoreError("SQLite: " + why);
    }
  }

  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

}  // namespace

std::unique_ptr<ScoreStore> open_sqlite_store(const std::string& path) {
  return std::make_unique<SqliteStore>(path);
}

}  // namespace kv

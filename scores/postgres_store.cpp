// The board's entries on a PostgreSQL server: one connection, taken by one request at a
// time and made again when it breaks. Every statement is its own transaction, so an
// entry is there whole or not at all; several boards may share the server.
#include "scores/postgres_store.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <mutex>

#include "scores/score_sql.h"

namespace kv {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores ("
    "id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL, score BIGINT NOT NULL, "
    "level INTEGER NOT NULL, outcome TEXT NOT NULL, frames BIGINT NOT NULL, "
    "cheat INTEGER NOT NULL, clock_skips BIGINT NOT NULL, played_at INTEGER NOT NULL, checksum "
    "TEXT NOT NULL, "
    "recording TEXT NOT NULL, recording_hash TEXT NOT NULL UNIQUE, verified_by TEXT NOT NULL, "
    "replays INTEGER NOT NULL, note TEXT NOT NULL, submitted BIGINT NOT NULL)";
// Boards starting together make the table one at a time.
constexpr const char* kSchemaLock = "SELECT pg_advisory_lock(8620)";
constexpr const char* kSchemaUnlock = "SELECT pg_advisory_unlock(8620)";

// A result, cleared when it goes.
class Result {
 public:
  explicit Result(PGresult* r) : r_(r) {}
  ~Result() { PQclear(r_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;

  int rows() const { return PQntuples(r_); }
  void at(int row) { row_ = row; }
  std::string text(int col) const { return PQgetvalue(r_, row_, col); }
  long long integer(int col) const { return std::strtoll(PQgetvalue(r_, row_, col), nullptr, 10); }

 private:
  PGresult* r_;
  int row_ = 0;
};

// A statement's parameters, every one sent as text beside the statement, never in it.
class Query {
 public:
  Query& bind(int i, const std::string& v) {
    if (values_.size() < static_cast<std::size_t>(i)) values_.resize(static_cast<std::size_t>(i));
    values_[static_cast<std::size_t>(i) - 1] = v;
    return *this;
  }
  Query& bind(int i, long long v) { return bind(i, std::to_string(v)); }

  PGresult* run(PGconn* conn, const std::string& sql) const {
    std::vector<const char*> params;
    for (const std::string& v : values_) params.push_back(v.c_str());
    return PQexecParams(conn, sql.c_str(), static_cast<int>(params.size()), nullptr, params.data(),
                        nullptr, nullptr, 0);
  }

 private:
  std::vector<std::string> values_;
};

class PostgresStore final : public ScoreStore {
 public:
  explicit PostgresStore(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) {
      const std::string why = PQerrorMessage(conn_);
      PQfinish(conn_);
      throw StoreError("cannot reach the PostgreSQL server: " + one_line(why));
    }
    run(kSchemaLock);
    run(kSchema);
    run(kSchemaUnlock);
  }
  ~PostgresStore() override { PQfinish(conn_); }

  Added add(const NewEntry& e) override {
    Query q;
    score_sql::bind_new_entry(q, e);
    const std::lock_guard lock(mutex_);
    Result inserted(checked(q, score_sql::kInsert));
    if (inserted.rows() == 1) return {inserted.integer(0), true};
    Query find;
    find.bind(1, e.recording_hash);
    Result found(checked(find, score_sql::kFindRecording));
    if (found.rows() != 1) throw StoreError("PostgreSQL: the entry was neither added nor found");
    return {found.integer(0), false};
  }

  std::vector<ScoreEntry> list(ScoreList which, long long offset, long long count) override {
    Query q;
    q.bind(1, count).bind(2, offset);
    const std::lock_guard lock(mutex_);
    Result r(checked(q, score_sql::list(which)));
    std::vector<ScoreEntry> out;
    for (int row = 0; row < r.rows(); ++row) {
      r.at(row);
      out.push_back(score_sql::entry_from_row(r));
    }
    return out;
  }

  long long count(ScoreList which) override {
    const std::lock_guard lock(mutex_);
    Result r(checked(Query{}, score_sql::count(which)));
    return r.integer(0);
  }

  std::optional<std::string> recording(long long id) override {
    Query q;
    q.bind(1, id);
    const std::lock_guard lock(mutex_);
    Result r(checked(q, score_sql::kRecording));
    if (r.rows() != 1) return std::nullopt;
    return r.text(0);
  }

  std::vector<long long> verified_by_other(const std::string& version) override {
    Query q;
    q.bind(1, version);
    const std::lock_guard lock(mutex_);
    Result r(checked(q, score_sql::kVerifiedByOther));
    std::vector<long long> ids;
    for (int row = 0; row < r.rows(); ++row) {
      r.at(row);
      ids.push_back(r.integer(0));
    }
    return ids;
  }

  void reverified(long long id, const std::string& version, bool replays,
                  const std::string& note) override {
    Query q;
    q.bind(1, version).bind(2, static_cast<long long>(replays)).bind(3, note).bind(4, id);
    const std::lock_guard lock(mutex_);
    Result r(checked(q, score_sql::kReverified));
  }

 private:
  static std::string one_line(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    for (char& c : s)
      if (c == '\n') c = ' ';
    return s;
  }

  void run(const char* sql) { Result r(checked(Query{}, sql)); }

  // Runs `q`; a connection found broken is made again and the statement sent once more
  // (each statement stands alone, so sending it again cannot double anything: an
  // insert that did reach the server finds its recording's entry).
  PGresult* checked(const Query& q, const std::string& sql) {
    PGresult* r = q.run(conn_, sql);
    if (PQstatus(conn_) != CONNECTION_OK) {
      PQclear(r);
      PQreset(conn_);
      r = q.run(conn_, sql);
    }
    const ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
      const std::string why = PQresultErrorMessage(r);
      PQclear(r);
      throw StoreError("PostgreSQL: " + one_line(why.empty() ? PQerrorMessage(conn_) : why));
    }
    return r;
  }

  PGconn* conn_;
  std::mutex mutex_;
};

}  // namespace

std::unique_ptr<ScoreStore> open_postgres_store(const std::string& url) {
  return std::make_unique<PostgresStore>(url);
}

}  // namespace kv

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "scores/replay_check.h"

namespace kv {

// A database refused or failed; what it said, in one line.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The board's lists. The board itself is the games played without cheats at the game's
// full speed that still replay on this version; cheat-mode games are listed apart, so
// are games their recording says were played slower, and so are the entries that no
// longer replay on the version that verifies them now.
enum class ScoreList { board, cheats, slowed, stale };

// One entry as listed.
struct ScoreEntry {
  long long id = 0;
  std::string name;
  VerifiedGame game;
  std::string verified_by;  // the game's version that replayed it last
  std::string note;         // why it no longer replays, for the stale list
  long long submitted = 0;  // seconds since 1970 (UTC)
};

// A new entry: the submitter's name, what the replay showed, the recording itself.
struct NewEntry {
  std::string name;
  VerifiedGame game;
  std::string recording;
  std::string recording_hash;  // SHA-256 of the game's identity, hex: one entry per game
  std::string verified_by;
  long long submitted = 0;
};

// Entries kept in a database. Every change is one transaction: an entry is there whole
// or not at all, and one accepted is kept whatever happens to the board after.
// Implementations may be used from many threads at once.
class ScoreStore {
 public:
  virtual ~ScoreStore() = default;

  // Adds `entry`, or finds the entry of the same game: its id, and whether it was added
  // now.
  struct Added {
    long long id = 0;
    bool added = false;
  };
  virtual Added add(const NewEntry& entry) = 0;
  // `count` entries of `list` from the `offset`-th on, best first: victories first, then
  // the higher score, then fewer frames, then the earlier entry.
  virtual std::vector<ScoreEntry> list(ScoreList list, long long offset, long long count) = 0;
  virtual long long count(ScoreList list) = 0;
  virtual std::optional<std::string> recording(long long id) = 0;
  // The ids of the entries last verified by another version than `version`.
  virtual std::vector<long long> verified_by_other(const std::string& version) = 0;
  // Entry `id` was replayed again by `version`: it still replays, or not (`note` says
  // why).
  virtual void reverified(long long id, const std::string& version, bool replays,
                          const std::string& note) = 0;
};

// The store `database` names: "postgresql://..." (or "postgres://...") a PostgreSQL
// server, anything else the path of an SQLite file (made if missing).
std::unique_ptr<ScoreStore> open_score_store(const std::string& database);

}  // namespace kv

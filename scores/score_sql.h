#pragma once

#include <string>

#include "scores/score_store.h"

namespace kv {

// The SQL both databases run, every value a bound parameter ($1, $2, ... numbered in the
// order they first appear, which SQLite and PostgreSQL both take).
namespace score_sql {

// The columns of an entry as listed, in the order ScoreEntry is read from a row.
inline constexpr const char* kColumns =
    "id, name, score, level, outcome, frames, cheat, clock_skips, checksum, verified_by, note, "
    "submitted, played_at";

inline constexpr const char* kInsert =
    "INSERT INTO scores (name, score, level, outcome, frames, cheat, clock_skips, checksum, "
    "recording, recording_hash, verified_by, replays, note, submitted, played_at) VALUES ($1, "
    "$2, $3, $4, $5, $6, $7, $8, $9, $10, $11, 1, '', $12, $13) ON CONFLICT (recording_hash) DO "
    "NOTHING RETURNING id";
inline constexpr const char* kFindRecording = "SELECT id FROM scores WHERE recording_hash = $1";
inline constexpr const char* kRecording = "SELECT recording FROM scores WHERE id = $1";
inline constexpr const char* kVerifiedByOther =
    "SELECT id FROM scores WHERE verified_by <> $1 ORDER BY id";
inline constexpr const char* kReverified =
    "UPDATE scores SET verified_by = $1, replays = $2, note = $3 WHERE id = $4";

// Which entries a list holds.
inline std::string where(ScoreList list) {
  switch (list) {
    case ScoreList::cheats:
      return " WHERE replays = 1 AND cheat = 1";
    case ScoreList::slowed:
      return " WHERE replays = 1 AND cheat = 0 AND played_at < 100";
    case ScoreList::stale:
      return " WHERE replays = 0";
    case ScoreList::board:
      break;
  }
  return " WHERE replays = 1 AND cheat = 0 AND played_at = 100";
}

inline std::string list(ScoreList which) {
  return std::string("SELECT ") + kColumns + " FROM scores" + where(which) +
         " ORDER BY (outcome = 'victory') DESC, score DESC, frames ASC, id ASC LIMIT $1 OFFSET $2";
}

inline std::string count(ScoreList which) {
  return "SELECT COUNT(*) FROM scores" + where(which);
}

// Binds a new entry's values to kInsert's parameters, on either database's query.
template <class Query>
void bind_new_entry(Query& q, const NewEntry& e) {
  const VerifiedGame& g = e.game;
  q.bind(1, e.name).bind(2, g.score).bind(3, static_cast<long long>(g.level));
  q.bind(4, g.outcome).bind(5, static_cast<long long>(g.frames));
  q.bind(6, static_cast<long long>(g.cheat)).bind(7, static_cast<long long>(g.clock_skips));
  q.bind(8, g.checksum).bind(9, e.recording).bind(10, e.recording_hash);
  q.bind(11, e.verified_by).bind(12, e.submitted).bind(13, static_cast<long long>(g.played_at));
}

// An entry from a row of kColumns, on either database's result.
template <class Row>
ScoreEntry entry_from_row(const Row& r) {
  ScoreEntry e;
  e.id = r.integer(0);
  e.name = r.text(1);
  e.game.score = r.integer(2);
  e.game.level = static_cast<int>(r.integer(3));
  e.game.outcome = r.text(4);
  e.game.frames = static_cast<std::uint64_t>(r.integer(5));
  e.game.cheat = r.integer(6) != 0;
  e.game.clock_skips = static_cast<std::uint64_t>(r.integer(7));
  e.game.checksum = r.text(8);
  e.verified_by = r.text(9);
  e.note = r.text(10);
  e.submitted = r.integer(11);
  e.game.played_at = static_cast<int>(r.integer(12));
  return e;
}

}  // namespace score_sql

}  // namespace kv

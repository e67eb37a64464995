/*
 * Replays the stored recording of each entry verified by another version and writes the result
 * back under this build's version, so the next start does not pick it again. An entry skipped
 * because no replay could be had keeps its old version and is tried again then.
 */
#include "scores/reverify.h"

#include "platform/replay/game_version.h"

namespace kv {

Reverified reverify_entries(ScoreStore& store, const std::string& program,
                            const ReplayLimits& limits) {
  Reverified found;
  const std::string version = game_version_words();
  for (const long long id : store.verified_by_other(version)) {
    const std::optional<std::string> recording = store.recording(id);
    if (!recording) continue;
    const ReplayVerdict verdict = replay_in_child(program, *recording, limits);
    // A board that cannot replay now says nothing of the entry.
    if (!verdict.accepted && verdict.status >= 500) continue;
    ++found.replayed;
    if (!verdict.accepted) ++found.no_longer;
    store.reverified(
        id, version, verdict.accepted,
        verdict.accepted ? "" : "replayed by " + readable_version(version) + ": " + verdict.reason);
  }
  return found;
}

}  // namespace kv

/*
 * Decides whether a recording's text is a game the board can list by playing it. The text is
 * parsed and checked first, and a problem there answers 400 without running a game. Then the game
 * runs on the headless backend with the recorded keys, and a run that stops, differs from its
 * recording or plays no frames answers 422. The game's result comes from a hook called at its end,
 * the other fields from the recording and the run's outcome.
 */
#include "scores/replay_check.h"

#include <cstdio>
#include <utility>

#include "core/run/game_run.h"
#include "core/run/recorded_play.h"
#include "platform/clock/time_of_day.h"
#include "platform/headless/headless_backend.h"
#include "platform/replay/key_recorder.h"
#include "platform/replay/key_script.h"

namespace kv {

namespace {

// How long a replayed game may wait after its recording's last key before the replay
// gives up on it (of the game's virtual time, which passes in an instant).
constexpr double kIdleEnd = 600.0;

ReplayVerdict refused(int status, std::string reason) {
  ReplayVerdict v;
  v.status = status;
  v.reason = std::move(reason);
  return v;
}

// Pads with zeros to a fixed width: 255 becomes 00000000000000ff.
std::string hex16(std::uint64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

}  // namespace

ReplayVerdict check_recording(std::string_view text) {
  KeyScript script;
  try {
    script = parse_key_script(text);
  } catch (const KeyScriptError& e) {
    return refused(400, std::string("not a recording this board takes: ") + e.what());
  }
  if (const std::string problem = recording_problem(script); !problem.empty())
    return refused(400, problem);
  // Copied out here because the script is moved into `recorded` below. The check above must come
  // first: `end` and `start_time_of_day` are dereferenced without a test.
  const RunEnd recorded_end = *script.end;
  const std::uint64_t skips = script.skips.size();
  const int played_at = script.played_at;
  const double start = *script.start_time_of_day;

  HeadlessOptions options;
  options.start_time_of_day = *script.start_time_of_day;
  options.idle_end_s = kIdleEnd;
  options.keep_sound_log = false;
  HeadlessBackend backend(options);
  RecordedPlay recorded;
  RecordedPlay::Files files;
  files.replay = "the recording";
  recorded.prepare(files, std::move(script));
  recorded.name_save_dir(false);

  ReplayVerdict verdict;
  RunHooks hooks;
  // Fills only the GameResult part of the verdict. The reason passed here is provisional: the
  // outcome word is set again from the run's own reason once it has returned.
  hooks.game_ended = [&verdict](const Game& g) {
    static_cast<GameResult&>(verdict.game) = game_result(g, EndReason::outside);
  };
  const RunOutcome outcome = run_game(backend, recorded, hooks);
  if (!outcome.stopped_by.empty()) return refused(422, "the replay stopped: " + outcome.stopped_by);
  // A replay says something only when it went otherwise than its recording, or was
  // stopped before the recording's end.
  if (outcome.status != 0 || !outcome.messages.empty()) {
    std::string why = outcome.messages.empty() ? "the replay went otherwise than its recording"
                                               : outcome.messages.front();
    return refused(422, why);
  }
  if (verdict.game.frames == 0) return refused(422, "the recording ends before its game is played");
  verdict.accepted = true;
  verdict.game.outcome = outcome_word(outcome.reason);
  verdict.game.clock_skips = skips;
  verdict.game.played_at = played_at;
  verdict.game.checksum = hex16(recorded_end.checksum);
  verdict.game.identity = "clock " + time_of_day_text(start) + " end " +
                          std::to_string(recorded_end.time_s) + " " + verdict.game.outcome +
                          " frames " + std::to_string(recorded_end.frames) + " checksum " +
                          verdict.game.checksum;
  return verdict;
}

}  // namespace kv

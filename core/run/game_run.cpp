/*
 * Plays one game from set-up to exit status: the recorded play supplies its start time, key tap
 * and save set-up, the program runs until it returns or throws, and the same recorded play then
 * finishes its files.
 */
#include "core/run/game_run.h"

#include <exception>

#include "core/start_up.h"
#include "platform/platform.h"

namespace kv {

RunOutcome run_game(Backend& backend, RecordedPlay& recorded, const RunHooks& hooks) {
  backend.set_start_time_of_day(recorded.start_time_of_day(backend.start_time_of_day()));
  // Comes before set_up_saves, which hands on the recorder made here.
  backend.set_key_tap(recorded.start(backend.start_time_of_day()));
  Platform platform(backend);
  if (hooks.tell) platform.saves.tell_refusals(hooks.tell);
  if (const std::string note = recorded.set_up_saves(platform.saves); !note.empty() && hooks.tell)
    hooks.tell(note);
  Game game(platform);
  if (hooks.game_made) hooks.game_made(game);
  RunOutcome outcome;
  try {
    run_program(game);
  } catch (const ProgramEnd& end) {
    outcome.reason = end.reason;
  } catch (const std::exception& e) {
    outcome.stopped_by = e.what();
  }
  if (hooks.game_ended) hooks.game_ended(game);
  outcome.status = recorded.finish(game, outcome.reason, outcome.messages);
  // A status of 1 or 3 from finish stands.
  if (!outcome.stopped_by.empty() && outcome.status == 0) outcome.status = 1;
  return outcome;
}

}  // namespace kv

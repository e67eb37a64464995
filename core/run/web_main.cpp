// kestrav.html: KESTRAVONDEL! in a browser tab. The page's own part of a game: the
// test hook's set-up, the saves' drive in the browser's storage (and the check of a save
// the player imports), the recording every game leaves (or the one the player watches)
// with its result, and the page told how the game ended.
#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/run/game_result.h"
#include "core/run/game_run.h"
#include "core/run/recorded_play.h"
#include "core/save_import.h"
#include "core/state_dump.h"
#include "platform/replay/played_speed.h"
#include "platform/replay/quoted_text.h"
#include "platform/web/page.h"
#include "platform/web/save_drive.h"
#include "platform/web/test_hook.h"
#include "platform/web/web_backend.h"
#include "platform/window/setting_values.h"
#include "weapons/weapon_label.h"

namespace {

// The page's recordings, in the page's memory: the game being played, and the one the
// player asked to watch.
constexpr const char* kRecordingDir = "/recordings";
constexpr const char* kRecordingPath = "/recordings/game.rec";
constexpr const char* kWatchedPath = "/recordings/watched.rec";

// Every game in the page is recorded, unless a recording is watched. A recording that
// cannot be watched is said on the page, and a game is played instead.
kv::RecordedPlay::Files recording_files() {
  std::filesystem::create_directories(kRecordingDir);
  if (kv_page_watched(kWatchedPath) == 1) return {"", kWatchedPath, "", ""};
  return {kRecordingPath, "", "", ""};
}

// Why the recording cannot be watched, naming it by the player's own file, not by where
// the page put it.
std::string refused_recording(std::string why) {
  char* name = kv_page_watched_name();
  const std::string named = kv::quoted_path(name);
  std::free(name);
  const std::string written = std::string(kWatchedPath) + ": ";
  if (why.starts_with(written)) why = why.substr(written.size());
  return "The recording " + named + " cannot be watched: " + why;
}

// The game's result as the page's table keeps it.
std::string result_json(const kv::GameResult& r) {
  return "{\"score\": " + std::to_string(r.score) + ", \"level\": " + std::to_string(r.level) +
         ", \"outcome\": \"" + r.outcome + "\", \"frames\": " + std::to_string(r.frames) +
         ", \"cheat\": " + (r.cheat ? "true" : "false") + "}";
}

// The game's speed the player chose in the page's menu, in percent.
int chosen_speed() {
  return kv::whole_number(kv::page_setting("speed"), kv::kSlowest, kv::kFullSpeed)
      .value_or(kv::kFullSpeed);
}

}  // namespace

// For the page's import of saved games (page_files.js): why `length` bytes at `bytes`
// cannot be the game's save `file_name`, "" when they can. The answer lasts until the
// next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kv_save_problem(const char* file_name,
                                                            const char* bytes, int length) {
  static std::string answer;
  answer = kv::imported_save_problem(file_name,
                                     std::string_view(bytes, static_cast<std::size_t>(length)));
  return answer.c_str();
}

int main() {
  kv::WebTestSetup setup;
  const bool test_hook = kv_test_active() == 1;
  if (std::string error; test_hook && !kv::read_test_setup(setup, error)) {
    kv_page_message(("The test hook cannot be used: " + error).c_str());
    return 1;
  }
  kv::open_save_drive();

  kv::RecordedPlay recorded;
  kv::RecordedPlay::Files files = recording_files();
  const int speed = files.replay.empty() ? chosen_speed() : kv::kFullSpeed;
  if (speed != kv::kFullSpeed) files.note = kv::speed_note(speed);
  if (const std::string why = recorded.prepare(files); !why.empty()) {
    kv_page_message(refused_recording(why).c_str());
    files = {kRecordingPath, "", "", files.note};
    recorded.prepare(files);
  } else if (!files.replay.empty()) {
    kv_page_watching();
  }

  kv::WebBackend backend(std::move(setup), test_hook);
  if (!files.replay.empty()) backend.mark_replay();
  if (speed != kv::kFullSpeed) backend.set_play_speed(speed / 100.0);
  kv::RunHooks hooks;
  hooks.game_made = [&backend](kv::Game& game) {
    backend.watch_frames(&game.frames);
    backend.watch_weapon([&game] { return kv::weapon_digit(game); });
  };
  std::string state;
  kv::GameResult result;
  hooks.game_ended = [&](const kv::Game& game) {
    backend.show_last_picture();
    result = kv::game_result(game, kv::EndReason::outside);
    if (test_hook) state = kv::state_json(game);
  };
  const kv::RunOutcome outcome = kv::run_game(backend, recorded, hooks);
  if (!outcome.stopped_by.empty())
    kv_page_message(("The game stopped: " + outcome.stopped_by).c_str());
  for (const std::string& m : outcome.messages) kv_page_message(m.c_str());
  result.outcome = kv::outcome_word(outcome.reason);
  if (!files.record.empty() && outcome.messages.empty())
    kv_page_recording(kRecordingPath, result_json(result).c_str());
  if (test_hook) kv_test_state(state.c_str());
  kv_page_ended(static_cast<int>(outcome.reason));
  return 0;
}

// kestrav.html: KESTRAVONDEL! in a browser tab.
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "core/recorded_play.h"
#include "core/start_up.h"
#include "core/state_dump.h"
#include "platform/program_end.h"
#include "platform/web/page.h"
#include "platform/web/save_drive.h"
#include "platform/web/test_hook.h"
#include "platform/web/web_backend.h"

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
  if (kv_page_watched(kWatchedPath) == 1) return {"", kWatchedPath, ""};
  return {kRecordingPath, "", ""};
}

}  // namespace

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
  if (const std::string why = recorded.prepare(files); !why.empty()) {
    kv_page_message(("The recording cannot be watched: " + why).c_str());
    files = {kRecordingPath, "", ""};
    recorded.prepare(files);
  }

  kv::WebBackend backend(std::move(setup), test_hook);
  backend.set_start_time_of_day(recorded.start_time_of_day(backend.start_time_of_day()));
  backend.set_key_tap(recorded.start(backend.start_time_of_day()));
  if (!files.replay.empty()) backend.mark_replay();
  kv::Platform platform(backend);
  recorded.set_up_saves(platform.saves);
  kv::Game game(platform);
  backend.watch_frames(&game.frames);
  backend.watch_weapon(&game.s.weapon_type);
  kv::EndReason reason = kv::EndReason::outside;
  try {
    kv::run_program(game);
  } catch (const kv::ProgramEnd& end) {
    reason = end.reason;
  } catch (const std::exception& e) {
    kv_page_message((std::string("The game stopped: ") + e.what()).c_str());
  }
  backend.show_last_picture();
  std::vector<std::string> messages;
  recorded.finish(game, messages);
  for (const std::string& m : messages) kv_page_message(m.c_str());
  if (!files.record.empty() && messages.empty()) kv_page_recording(kRecordingPath);
  if (test_hook) kv_test_state(kv::state_json(game).c_str());
  kv_page_ended(static_cast<int>(reason));
  return 0;
}

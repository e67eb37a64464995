// kestrav.html: KESTRAVONDEL! in a browser tab.
#include <exception>
#include <string>

#include "core/start_up.h"
#include "core/state_dump.h"
#include "platform/program_end.h"
#include "platform/web/page.h"
#include "platform/web/save_drive.h"
#include "platform/web/test_hook.h"
#include "platform/web/web_backend.h"

int main() {
  kv::WebTestSetup setup;
  const bool test_hook = kv_test_active() == 1;
  if (std::string error; test_hook && !kv::read_test_setup(setup, error)) {
    kv_page_message(("The test hook cannot be used: " + error).c_str());
    return 1;
  }
  kv::open_save_drive();

  kv::WebBackend backend(std::move(setup), test_hook);
  kv::Platform platform(backend);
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
  if (test_hook) kv_test_state(kv::state_json(game).c_str());
  kv_page_ended(static_cast<int>(reason));
  return 0;
}

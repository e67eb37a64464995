#include "platform/sdl/sdl_session.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/headless/stop_signals.h"
#include "platform/replay/quoted_text.h"
#include "platform/sdl/display_choice.h"
#include "platform/sdl/sdl_start_failure.h"

namespace kv {

namespace {
bool is_off_screen(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}
}  // namespace

SdlSession::SdlSession() {
  // Another window taking the focus must not minimise the game's.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The game's own handlers end it on SIGHUP too, which SDL's leave to kill it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  catch_stop_signals();
  // The window's class is the one the menu entry names (StartupWMClass), whatever the
  // program's file is called; a class the player set in the environment stays.
  setenv("SDL_VIDEO_X11_WMCLASS", "kestrav", 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", "kestrav", 0);
  // SDL tries only the displays the environment names, unless the player chose its
  // driver.
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen == nullptr || *chosen == '\0') {
    const DisplayChoice choice = choose_display(
        std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"));
    if (choice.drivers.empty()) throw WindowStartFailure(no_display_message(choice));
    SDL_SetHint(SDL_HINT_VIDEODRIVER, choice.drivers.c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw WindowStartFailure(no_display_message(choice));
  } else if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw WindowStartFailure(sdl_failure(
        ("no display to open the game's window on with SDL_VIDEODRIVER " + quoted_text(chosen))
            .c_str()));
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || is_off_screen(driver)) {
    SDL_Quit();
    throw WindowStartFailure(std::string("no display to open the game's window on: SDL found only "
                                         "its off-screen video driver \"") +
                             (driver ? driver : "") + "\"");
  }
}

SdlSession::~SdlSession() {
  if (!leave_open_) SDL_Quit();
}

}  // namespace kv

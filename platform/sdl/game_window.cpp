/*
 * Creates the window at a size fitted to the desktop, switches it to and from the full screen, and
 * destroys it only while the X server still has it. The windowed size is remembered from
 * construction on, so a window that starts on the full screen also has a size to return to.
 */
#include "platform/sdl/game_window.h"

#include "platform/sdl/sdl_start_failure.h"
#include "platform/sdl/window_icon.h"
#include "platform/window/window_fit.h"

namespace kv {

namespace {
constexpr int kBaseWidth = 640;
constexpr int kBaseHeight = 480;
}  // namespace

GameWindow::GameWindow(const WindowSettings& settings, SdlSession& session, const RgbaPicture& icon)
    : session_(session) {
  SDL_Rect desk{0, 0, 0, 0};
  // When neither call succeeds the desktop stays 0 by 0, and fit_window gets that.
  if (SDL_GetDisplayUsableBounds(0, &desk) != 0) SDL_GetDisplayBounds(0, &desk);
  const WindowFit fit = fit_window(settings.scale, desk.w, desk.h);
  lowered_ = fit.lowered;
  windowed_w_ = fit.width;
  windowed_h_ = fit.height;
  const Uint32 full = settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  window_ =
      SDL_CreateWindow("KESTRAVONDEL!", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowed_w_,
                       windowed_h_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | full);
  if (!window_) throw WindowStartFailure(sdl_failure("cannot open the game's window"));
  SDL_SetWindowMinimumSize(window_, kBaseWidth / 2, kBaseHeight / 2);
  set_window_icon(window_, icon);
  // Made only once the window exists; close() relies on it whenever window_ is set.
  x11_.emplace(window_);
}

GameWindow::~GameWindow() {
  close();
}

void GameWindow::close() {
  // A second close does nothing, so the destructor may follow an explicit one.
  if (!window_) return;
  if (x11_->window_still_there()) {
    SDL_DestroyWindow(window_);
    x11_->take_errors();
  } else {
    session_.leave_open();
  }
  window_ = nullptr;
}

bool GameWindow::toggle_fullscreen() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
    return false;
  }
  // Taken before the switch, while the window still has the size the player gave it.
  SDL_GetWindowSize(window_, &windowed_w_, &windowed_h_);
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  return true;
}

int GameWindow::refresh_rate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL reports a rate of 0 when it is unknown, which falls through to 60.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

}  // namespace kv

#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/headless/stop_signals.h"
#include "platform/program_end.h"
#include "platform/sdl/screenshot.h"

namespace kv {

namespace {
// The display is asked for new events at most this often: the game's several key polls
// in one frame cost one look, and a key still reaches the game well within a frame.
constexpr double kLookSpacing = 4e-3;  // s
// However quiet the display, SDL's own event pump runs at least this often.
constexpr double kPumpAtLeastEvery = 0.1;  // s
// How long a paused game waits for the window's events at most while a controller is
// open (its buttons come only with the game's looks).
constexpr int kPausedPadLook = 20;  // ms
}  // namespace

SdlBackend::SdlBackend(RememberedSettings& settings, bool muted, const RgbaPicture& icon)
    : RealWindowBackend(settings),
      window_(settings.get(), session_, icon),
      presenter_(window_.get()) {
  set_refresh_rate(window_.refresh_rate());
  if (!audio_.has_device()) warn("no sound device: playing without sound");
  audio_.set_volume(settings.get().volume);
  audio_.set_muted(muted || settings.get().muted);
  presenter_.set_whole_multiples(settings.get().whole_multiples);
}

SdlBackend::~SdlBackend() = default;

std::string SdlBackend::machine_failure() const {
  return window_.x11().display_lost() ? "lost the connection to the display" : "";
}

void SdlBackend::take_events(KeyBuffer& keys) {
  audio_.rest_if_silent();
  pads_.ask(keys.wait());
  const double now = seconds_now();
  if (now - last_look_ >= kLookSpacing) {
    // SDL's pump costs several system calls and much of Xlib's locking: it runs when the
    // X server sent something, and now and then in any case for what SDL keeps up by
    // itself (the screensaver held off, a signal turned into its quit event).
    if (now - last_pump_ >= kPumpAtLeastEvery || !window_.x11().nothing_sent()) {
      SDL_PumpEvents();
      last_pump_ = now;
    }
    pads_.look(now);
    last_look_ = now;
  }
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) take(e, &keys);
  for (const std::string& key : pads_.repeats(seconds_now())) hand_in(&keys, key);
  end_if_asked();
}

// An open controller is read often enough for its Start to end the pause at once.
void SdlBackend::wait_paused(int ms) {
  audio_.rest_if_silent();
  pads_.look(seconds_now());
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, pads_.any_open() ? std::min(ms, kPausedPadLook) : ms))
    take(e, nullptr);
  end_if_asked();
}

// The window destroyed from outside, the controller's quit held, or a stop signal.
void SdlBackend::end_if_asked() {
  if (window_.x11().window_gone() || pads_.quit_held(seconds_now()) || stop_asked())
    throw ProgramEnd{};
}

void SdlBackend::take(const SDL_Event& e, KeyBuffer* keys) {
  switch (e.type) {
    case SDL_QUIT:
      throw ProgramEnd{};
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        needs_picture();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_lost();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus_gained();
      break;
    case SDL_SYSWMEVENT:
      window_.x11().take(e);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      presenter_.forget_targets();
      needs_picture();
      break;
    default: {
      const KeyTranslation pressed = keys_.translate(e, num_lock_shown_by(e));
      if (!pressed.keys.empty() || pressed.window_key != WindowKey::none ||
          !pressed.own_key.empty())
        take_press(keys, pressed);
      else
        take_given(keys, pads_.translate(e, seconds_now()));
    }
  }
}

std::string SdlBackend::write_screenshot(const Screen& screen) {
  return kv::write_screenshot(screen);
}

}  // namespace kv

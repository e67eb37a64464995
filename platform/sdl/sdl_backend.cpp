#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "platform/sdl/screenshot.h"
#include "platform/window/local_time.h"
#include "platform/window/window_settings.h"

namespace kv {

namespace {
// How long a paused game sleeps between looks at the window when nothing happens.
constexpr int kPausedLook = 250;  // ms

}  // namespace

SdlBackend::SdlBackend(RememberedSettings& settings, bool muted)
    : settings_(settings),
      window_(settings.get(), session_),
      presenter_(window_.get()),
      start_time_of_day_(local_time_of_day()),
      schedule_(1.0 / window_.refresh_rate()) {
  if (!audio_.has_device()) std::fputs("kestrav: no sound device: playing without sound\n", stderr);
  audio_.set_volume(settings.get().volume);
  audio_.set_muted(muted || settings.get().muted);
  presenter_.set_whole_multiples(settings.get().whole_multiples);
}

SdlBackend::~SdlBackend() = default;

std::string SdlBackend::machine_failure() const {
  return window_.x11().display_lost() ? "lost the connection to the display" : "";
}

void SdlBackend::pump(KeyBuffer& keys) {
  if (tap_) tap_->pump_begins(keys, game_clock_.now());
  pads_.ask(keys.wait());
  SDL_Event e;
  while (SDL_PollEvent(&e)) take(e, &keys);
  for (const std::string& key : pads_.repeats(seconds_now())) hand_in(keys, key);
  if (window_.x11().window_gone() || pads_.quit_held(seconds_now())) throw ProgramEnd{};
  if (pause_asked_) hold_paused();
  if (tap_) tap_->pump_ends();
}

void SdlBackend::take(const SDL_Event& e, KeyBuffer* keys) {
  switch (e.type) {
    case SDL_QUIT:
      throw ProgramEnd{};
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        window_needs_picture_ = true;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_lost();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus_gained();
      break;
    case SDL_SYSWMEVENT:
      window_.x11().take(e);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      presenter_.forget_targets();
      window_needs_picture_ = true;
      break;
    default: {
      KeyTranslation t = translate_key_event(e, num_lock_shown_by(e));
      if (t.keys.empty() && t.window_key == WindowKey::none) t = pads_.translate(e, seconds_now());
      act_on(t.window_key);
      for (const std::string& key : t.keys) {
        if (keys)
          hand_in(*keys, key);
        else if (tap_)
          tap_->key_while_paused(key);
      }
    }
  }
}

void SdlBackend::hand_in(KeyBuffer& keys, const std::string& key) {
  if (tap_)
    tap_->keyboard_key(keys, key, game_clock_.now());
  else
    keys.push(key);
}

std::optional<double> SdlBackend::catch_up(const RunPosition& at, std::optional<double> behind) {
  return tap_ ? tap_->catch_up(at, behind) : behind;
}

void SdlBackend::mark_replay(double speed) {
  overlay_.mark_replay(speed);
}

void SdlBackend::set_speed(double speed) {
  game_clock_.set_speed(speed);
  if (speed != 1.0) audio_.set_muted(true);
}

void SdlBackend::act_on(WindowKey key) {
  switch (key) {
    case WindowKey::none:
      break;
    case WindowKey::fullscreen: {
      WindowSettings s = settings_.get();
      s.fullscreen = window_.toggle_fullscreen();
      settings_.change(s);
      break;
    }
    case WindowKey::pause:
      paused_by_focus_ = false;
      if (paused_)
        paused_ = false;
      else
        pause_asked_ = true;
      break;
    case WindowKey::mute: {
      audio_.set_muted(!audio_.muted());
      WindowSettings s = settings_.get();
      s.muted = audio_.muted();
      settings_.change(s);
      overlay_.notice(audio_.muted() ? "Sound off" : "Sound on", seconds_now());
      break;
    }
    case WindowKey::screenshot:
      if (!screen_) break;
      {
        const std::string said = write_screenshot(*screen_);
        std::printf("kestrav: %s\n", said.c_str());
        std::fflush(stdout);
        overlay_.notice(said, seconds_now());
      }
      break;
  }
}

// Another window took the focus: the game pauses (unless the settings say not to) and
// goes on when the focus comes back, unless the player paused it too.
void SdlBackend::focus_lost() {
  if (!settings_.get().pause_unfocused || paused_ || pause_asked_) return;
  pause_asked_ = true;
  paused_by_focus_ = true;
}

void SdlBackend::focus_gained() {
  if (!paused_by_focus_) return;
  paused_by_focus_ = false;
  paused_ = false;
  pause_asked_ = false;
}

double SdlBackend::seconds_now() {
  return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

bool SdlBackend::overlay_changed() {
  const WindowOverlay& now = overlay_.at(seconds_now());
  if (now == shown_overlay_) return false;
  shown_overlay_ = now;
  return true;
}

// The game stands still inside this call: its clock stopped, the sound held, the
// banner over the picture; the window still answers (closing, exposing, its keys).
void SdlBackend::hold_paused() {
  pause_asked_ = false;
  paused_ = true;
  real_clock_.stop();
  audio_.set_paused(true);
  overlay_.set_paused(true);
  window_needs_picture_ = true;
  while (paused_) {
    if (overlay_changed()) window_needs_picture_ = true;
    if (window_needs_picture_ && screen_) {
      presenter_.forget_shown();
      presenter_.show(*screen_, shown_overlay_);
      window_needs_picture_ = false;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, kPausedLook)) take(e, nullptr);
    if (window_.x11().window_gone() || pads_.quit_held(seconds_now())) throw ProgramEnd{};
  }
  audio_.set_paused(false);
  real_clock_.go_on();
  overlay_.set_paused(false);
  window_needs_picture_ = true;  // the picture without the banner
}

void SdlBackend::present(const Screen& screen) {
  show_if_due(ShowSchedule::Point::wait_start, screen);
}

void SdlBackend::present_in_passing(const Screen& screen) {
  show_if_due(ShowSchedule::Point::in_passing, screen);
}

void SdlBackend::show_if_due(ShowSchedule::Point point, const Screen& screen) {
  screen_ = &screen;
  const double now = real_clock_.now();
  if (overlay_changed()) schedule_.show_again();
  if (window_needs_picture_) schedule_.show_again();
  if (!schedule_.should_show(point, screen.generation(), now)) return;
  if (window_needs_picture_) presenter_.forget_shown();
  presenter_.show(screen, shown_overlay_);
  schedule_.shown(screen.generation(), now);
  window_needs_picture_ = false;
}

}  // namespace kv

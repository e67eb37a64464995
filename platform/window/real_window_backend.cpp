/*
 * Connects a real window to the game: key presses pass through the keys screen or the key table to
 * the window's own actions and the game's buffer, and screens go out when the schedule says so.
 * pump() takes the events and, if one of them asked for a pause, stays inside hold_paused() until
 * it ends. The overlay and window_needs_picture_ are shared by the paused and the running way of
 * showing, so either can ask for a fresh picture.
 */
#include "platform/window/real_window_backend.h"

#include <cstdio>

#include "platform/clock/os_clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/window/local_time.h"
#include "platform/window/warnings.h"
#include "platform/window/window_settings.h"

namespace kv {

namespace {
// How long a paused game sleeps between looks at the window when nothing happens.
constexpr int kPausedLook = 250;  // ms
}  // namespace

double RealWindowBackend::seconds_now() {
  return static_cast<double>(os::monotonic_ns()) * 1e-9;
}

RealWindowBackend::RealWindowBackend(RememberedSettings& settings)
    : settings_(settings), start_time_of_day_(local_time_of_day()) {}

void RealWindowBackend::warn(const std::string& text) {
  print_message(text);
  show_warning(text);
}

void RealWindowBackend::pump(KeyBuffer& keys) {
  // Stored before the events are taken, because take_press() hands it to the key table.
  wait_ = keys.wait();
  if (tap_) tap_->pump_begins(keys, game_clock_.now());
  take_events(keys);
  if (pause_asked_) hold_paused();
  if (tap_) tap_->pump_ends();
}

// A null buffer stands for a paused game: the key then goes to the tap alone, or nowhere without
// one. With a buffer and a tap, the tap is given both and nothing is pushed here.
void RealWindowBackend::hand_in(KeyBuffer* keys, const std::string& key) {
  if (!keys) {
    if (tap_) tap_->key_while_paused(key);
  } else if (tap_) {
    tap_->keyboard_key(*keys, key, game_clock_.now());
  } else {
    keys->push(key);
  }
}

void RealWindowBackend::set_run_keys(std::vector<KeyRule> run_rules) {
  run_rules_ = std::move(run_rules);
  follow_keys();
}

void RealWindowBackend::follow_keys() {
  // Built anew from the remembered settings and this run's rules, so it must be called after
  // either changes.
  table_ = run_key_table(settings_.get(), run_rules_);
  pads_follow(table_);
}

void RealWindowBackend::take_press(KeyBuffer* keys, const KeyTranslation& pressed) {
  // An open keys screen takes each press before the table is applied, so neither the game nor the
  // window's actions see it.
  if (keys_screen_) {
    if (keys_screen_->press(pressed))
      overlay_.set_panel(keys_screen_->text());
    else
      close_keys_screen();
    return;
  }
  if (paused_ && KeysScreen::opens(pressed)) return open_keys_screen();
  take_given(keys, table_.apply(pressed, wait_));
}

void RealWindowBackend::open_keys_screen() {
  keys_screen_.emplace(settings_.get().keys);
  overlay_.set_panel(keys_screen_->text());
}

// The table as the screen left it is remembered, and holds from now on.
void RealWindowBackend::close_keys_screen() {
  WindowSettings s = settings_.get();
  // The rules are taken before reset() destroys the screen, and stored before follow_keys() reads
  // the settings again.
  s.keys = keys_screen_->rules();
  settings_.change(s);
  keys_screen_.reset();
  overlay_.set_panel("");
  follow_keys();
}

void RealWindowBackend::take_given(KeyBuffer* keys, const KeyTranslation& given) {
  act_on(given.window_key);
  for (const std::string& key : given.keys) hand_in(keys, key);
}

std::optional<double> RealWindowBackend::catch_up(const RunPosition& at,
                                                  std::optional<double> behind) {
  return tap_ ? tap_->catch_up(at, behind) : behind;
}

void RealWindowBackend::set_speed(double speed) {
  game_clock_.set_speed(speed);
  // Returning to speed 1 does not bring the sound back, and this muting is not written to the
  // settings.
  if (speed != 1.0) set_muted(true);
}

void RealWindowBackend::act_on(WindowKey key) {
  switch (key) {
    case WindowKey::none:
      break;
    case WindowKey::fullscreen: {
      WindowSettings s = settings_.get();
      s.fullscreen = toggle_fullscreen();
      settings_.change(s);
      break;
    }
    case WindowKey::pause:
      // The player's own press takes the pause over from the focus, so a returning focus no longer
      // ends it. A running game is only asked to pause here; pump() starts it after the events.
      paused_by_focus_ = false;
      if (paused_)
        paused_ = false;
      else
        pause_asked_ = true;
      break;
    case WindowKey::mute: {
      set_muted(!muted());
      WindowSettings s = settings_.get();
      s.muted = muted();
      settings_.change(s);
      overlay_.notice(muted() ? "Sound off" : "Sound on", seconds_now());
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
void RealWindowBackend::focus_lost() {
  // A pause already there or asked for is not marked as the focus's, so focus_gained() leaves it
  // alone.
  if (!settings_.get().pause_unfocused || paused_ || pause_asked_) return;
  pause_asked_ = true;
  paused_by_focus_ = true;
}

void RealWindowBackend::focus_gained() {
  if (!paused_by_focus_) return;
  paused_by_focus_ = false;
  paused_ = false;
  // The focus may come back before pump() has begun the pause, so the request is dropped too.
  pause_asked_ = false;
}

bool RealWindowBackend::overlay_changed() {
  WindowOverlay now = overlay_.at(seconds_now());
  if (settings_.get().fewer_flashes && screen_)
    now.palette = flash_limit_.follow(screen_->palette(), seconds_now());
  // A change is reported once, since it is recorded as shown at the same time; the caller must see
  // that it gets drawn.
  if (now == shown_overlay_) return false;
  shown_overlay_ = now;
  return true;
}

// The game stands still inside this call: its clock stopped, the sound held, the
// banner over the picture; the window still answers (closing, exposing, its keys).
void RealWindowBackend::hold_paused() {
  pause_asked_ = false;
  paused_ = true;
  real_clock_.stop();
  set_sound_paused(true);
  overlay_.set_paused(true);
  window_needs_picture_ = true;
  // The loop does not clear paused_ itself: act_on() or focus_gained() does. Overlay times come
  // from seconds_now(), which keeps running, so notices still expire here.
  while (paused_) {
    if (overlay_changed()) window_needs_picture_ = true;
    if (window_needs_picture_ && screen_) {
      forget_shown();
      show(*screen_, shown_overlay_);
      window_needs_picture_ = false;
    }
    wait_paused(kPausedLook);
  }
  set_sound_paused(false);
  real_clock_.go_on();
  overlay_.set_paused(false);
  window_needs_picture_ = true;  // the picture without the banner
}

void RealWindowBackend::present(const Screen& screen) {
  show_if_due(ShowSchedule::Point::wait_start, screen);
}

void RealWindowBackend::present_in_passing(const Screen& screen) {
  show_if_due(ShowSchedule::Point::in_passing, screen);
}

void RealWindowBackend::show_if_due(ShowSchedule::Point point, const Screen& screen) {
  // The address is kept for screenshots, the palette and redrawing during a pause, so the screen
  // must outlive those uses.
  screen_ = &screen;
  const double now = real_clock_.now();
  if (overlay_changed()) schedule_.show_again();
  if (window_needs_picture_) schedule_.show_again();
  // When nothing is due yet, window_needs_picture_ stays set and asks again at the next call.
  if (!schedule_.should_show(point, screen.generation(), now)) return;
  if (window_needs_picture_) forget_shown();
  show(screen, shown_overlay_);
  schedule_.shown(screen.generation(), now);
  window_needs_picture_ = false;
}

}  // namespace kv

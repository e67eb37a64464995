#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/key_tap.h"
#include "platform/scaled_clock.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/game_pads.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_session.h"
#include "platform/window/overlay_state.h"
#include "platform/window/remembered_settings.h"
#include "platform/window/show_schedule.h"
#include "platform/window/window_backend.h"

namespace kv {

// The real machine: the SDL window, its keyboard and the audio device, on the real
// clock. Throws WindowStartFailure when there is no display.
//
// The picture is shown only when it changed (or the window needs it again), about
// once per display refresh: at a wait's start at once, at a point in passing only
// when nothing was shown for a while (ShowSchedule).
//
// A game controller's buttons become the game's ordinary keys here (GamePads).
// The window's own keys act here and never reach the game: the full screen, mute
// (remembered), screenshot, and the pause, which stops the game's clock and the sound
// and holds the game inside the event pump, the banner over the picture, until the
// same key. Another window taking the focus pauses the game the same way until the
// focus comes back (unless the settings say not to). What the window says (where a
// screenshot went, the sound off or on) shows over the picture for a while, and a
// replay's mark all the while it runs.
class SdlBackend final : public WindowBackend {
 public:
  // The window and the sound as `settings` say; a change the player makes to them
  // (the full screen) is remembered there.
  SdlBackend(RememberedSettings& settings, bool muted);
  ~SdlBackend() override;

  Clock& clock() override { return game_clock_; }
  ToneSink& tones() override { return audio_; }
  double start_time_of_day() const override { return start_time_of_day_; }
  void pump(KeyBuffer& keys) override;
  void present(const Screen& screen) override;
  void present_in_passing(const Screen& screen) override;
  std::optional<double> catch_up(const RunPosition& at, std::optional<double> behind) override;

  void set_key_tap(KeyTap* tap) override { tap_ = tap; }
  void set_start_time_of_day(double seconds) override { start_time_of_day_ = seconds; }
  void set_speed(double speed) override;
  void mark_replay(double speed) override;
  void watch_weapon(std::function<int()> digit) override { pads_.watch_weapon(std::move(digit)); }
  std::string machine_failure() const override;

 private:
  void show_if_due(ShowSchedule::Point point, const Screen& screen);
  // Every key for the game goes through here: into the buffer, or to the tap.
  void hand_in(KeyBuffer& keys, const std::string& key);
  // One event from SDL; its keys go to `keys` (nowhere while paused: nullptr).
  void take(const SDL_Event& event, KeyBuffer* keys);
  void act_on(WindowKey key);
  void hold_paused();
  void focus_lost();
  void focus_gained();
  // Seconds on a clock that runs while the game is paused.
  static double seconds_now();
  // Takes the overlay as it stands now; true when it is not the one last shown.
  bool overlay_changed();

  RememberedSettings& settings_;
  SdlSession session_;
  GameWindow window_;
  Presenter presenter_;
  RealClock real_clock_;
  GamePads pads_;
  ScaledClock game_clock_{real_clock_};
  AudioDevice audio_{game_clock_};
  KeyTap* tap_ = nullptr;
  double start_time_of_day_ = 0.0;
  ShowSchedule schedule_;

  bool window_needs_picture_ = true;  // exposed, resized, or its targets were lost
  const Screen* screen_ = nullptr;    // the game's screen, known from its first showing
  bool pause_asked_ = false;
  bool paused_ = false;
  bool paused_by_focus_ = false;  // the pause goes when the focus comes back
  OverlayState overlay_;
  WindowOverlay shown_overlay_;
};

}  // namespace kv

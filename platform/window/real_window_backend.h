#pragma once

#include <optional>
#include <string>

#include "platform/clock/clock.h"
#include "platform/clock/scaled_clock.h"
#include "platform/replay/key_tap.h"
#include "platform/window/flash_limit.h"
#include "platform/window/keys_screen.h"
#include "platform/window/overlay_state.h"
#include "platform/window/remembered_settings.h"
#include "platform/window/show_schedule.h"
#include "platform/window/window_backend.h"
#include "platform/window/window_key.h"

namespace kv {

// What every real window does alike, on the real clock; the Linux and the Windows
// window each give the pieces of their own system.
//
// The picture is shown only when it changed (or the window needs it again), about
// once per display refresh: at a wait's start at once, at a point in passing only
// when nothing was shown for a while (ShowSchedule).
//
// The player's key table moves the keyboard's keys here, the window's own among them;
// the controllers follow it too. K while paused opens the keys screen over the picture
// (KeysScreen), which changes the remembered table. The window's own keys act here and never reach
// the game: the full screen, mute (remembered), screenshot, and the pause, which stops the game's
// clock and the sound and holds the game inside the event pump, the banner over the picture, until
// the same key. Another window taking the focus pauses the game the same way until the focus comes
// back (unless the settings say not to). With fewer flashes the picture's colours are softened
// (FlashLimit), the screenshots left as the game drew them. What the window says (where a
// screenshot went, the sound off or on) and what the game warns of show over the picture for a
// while, and a replay's mark all the while it runs.
class RealWindowBackend : public WindowBackend {
 public:
  Clock& clock() override { return game_clock_; }
  double start_time_of_day() const override { return start_time_of_day_; }
  void pump(KeyBuffer& keys) final;
  void present(const Screen& screen) final;
  void present_in_passing(const Screen& screen) final;
  std::optional<double> catch_up(const RunPosition& at, std::optional<double> behind) final;

  void set_key_tap(KeyTap* tap) final { tap_ = tap; }
  void set_start_time_of_day(double seconds) final { start_time_of_day_ = seconds; }
  void set_speed(double speed) final;
  void mark_replay(double speed) final { overlay_.mark_replay(speed); }
  void show_warning(const std::string& text) final { overlay_.warn(text); }
  void set_run_keys(std::vector<KeyRule> run_rules) final;

 protected:
  // A change the player makes to the window's settings (the full screen) is
  // remembered in `settings`.
  explicit RealWindowBackend(RememberedSettings& settings);

  // What the machine warns of (no sound device): on standard error and over the picture.
  void warn(const std::string& text);
  // Once the window is open: the display's refresh rate.
  void set_refresh_rate(int hz) { schedule_ = ShowSchedule(1.0 / hz); }
  // Every key for the game goes through here: into the buffer, or to the tap; while
  // paused (`keys` nullptr) to the tap alone, which may end a replay.
  void hand_in(KeyBuffer* keys, const std::string& key);
  void act_on(WindowKey key);
  // A keyboard's press: moved by the player's key table, then acted on and handed in.
  void take_press(KeyBuffer* keys, const KeyTranslation& pressed);
  // What is already the game's (a controller's, which follows the table itself).
  void take_given(KeyBuffer* keys, const KeyTranslation& given);
  // Another window took the focus; the focus came back.
  void focus_lost();
  void focus_gained();
  // The window was exposed or resized, or lost what it showed.
  void needs_picture() { window_needs_picture_ = true; }
  // Seconds on a clock that runs while the game is paused.
  static double seconds_now();

  RememberedSettings& settings_;
  RealClock real_clock_;
  ScaledClock game_clock_{real_clock_};

 private:
  // The system's side. Its controllers follow the player's table from now on.
  virtual void pads_follow(const KeyTable& table) = 0;
  // The events waiting, their keys handed in to `keys`, the
  // window's keys acted on; throws ProgramEnd when the window was closed.
  virtual void take_events(KeyBuffer& keys) = 0;
  // While paused: waits up to `ms` for events, their keys going nowhere (the window's
  // keys acted on); throws ProgramEnd when the window was closed.
  virtual void wait_paused(int ms) = 0;
  // Shows the screen with the overlay over it; forget_shown: the next show draws the
  // whole picture.
  virtual void show(const Screen& screen, const WindowOverlay& overlay) = 0;
  virtual void forget_shown() = 0;
  // Returns true when now on the full screen.
  virtual bool toggle_fullscreen() = 0;
  virtual bool muted() const = 0;
  virtual void set_muted(bool muted) = 0;
  virtual void set_sound_paused(bool paused) = 0;
  // The line that tells the player where the screenshot went, or why it could not.
  virtual std::string write_screenshot(const Screen& screen) = 0;

  void show_if_due(ShowSchedule::Point point, const Screen& screen);
  void hold_paused();
  // Takes the overlay as it stands now; true when it is not the one last shown.
  bool overlay_changed();

  KeyTap* tap_ = nullptr;
  void follow_keys();
  void open_keys_screen();
  void close_keys_screen();

  std::vector<KeyRule> run_rules_;
  KeyTable table_;
  std::optional<KeysScreen> keys_screen_;  // shown over the paused game
  KeyWait wait_ = KeyWait::play;           // what the game's key reads wait for, as last seen
  double start_time_of_day_ = 0.0;
  ShowSchedule schedule_{1.0 / 60};
  bool window_needs_picture_ = true;  // exposed, resized, or its targets were lost
  const Screen* screen_ = nullptr;    // the game's screen, known from its first showing
  bool pause_asked_ = false;
  bool paused_ = false;
  bool paused_by_focus_ = false;  // the pause goes when the focus comes back
  OverlayState overlay_;
  FlashLimit flash_limit_;  // with fewer flashes, the colours shown
  WindowOverlay shown_overlay_;
};

}  // namespace kv

#pragma once

#include <emscripten/html5.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/replay/key_tap.h"
#include "platform/web/canvas_picture.h"
#include "platform/web/dom_keys.h"
#include "platform/web/paced_clock.h"
#include "platform/web/save_drive.h"
#include "platform/web/screen_announcer.h"
#include "platform/web/test_hook.h"
#include "platform/web/web_audio.h"
#include "platform/window/flash_limit.h"
#include "platform/window/key_table.h"

namespace kv {

// The browser: the page's canvas, its keys and Web Audio, on the paced clock. The
// game's waits hand the page back to the browser, which meanwhile delivers the keys
// and, at each display refresh, shows the picture as it stands when it changed. The
// pause key holds the game (its clock stops) with the PAUSED banner over the picture
// and the sound held, and so does a page that loses the focus or is hidden, until the
// player goes on (unless the player's setting says not to); the page's open menu
// holds it too, for as long as it is open.
// The page's controls (on a touch screen, a gamepad) press the game's keys as the
// keyboard does; their weapon step picks the weapon after the game's own. The player's
// key table (the page's storage keeps its lines) moves the keys as it does in the
// window, those the controls press among them. With fewer flashes (the player's
// setting) the picture's colours are softened as the window's are.
//
// With a test hook, the hook's keys are typed at their times like the headless
// machine types a script, and the run can end at a given time.
//
// Provides what every backend does (backend.h), its saves in the browser's storage
// (save_drive.h). It leaves out the window's command line and settings file, and what
// the page does around the game (its recordings, what it says when the game ends),
// which the page's entry (core/run/web_main.cpp) owns.
// One of the player's settings the page keeps (kv_page_stored); empty when none.
std::string page_setting(const char* name);

class WebBackend final : public Backend {
 public:
  explicit WebBackend(WebTestSetup setup, bool test_hook);
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  Clock& clock() override { return clock_; }
  ToneSink& tones() override { return audio_; }
  double start_time_of_day() const override { return start_time_of_day_; }
  void pump(KeyBuffer& keys) override;
  void present(const Screen& screen) override;
  std::filesystem::path save_dir() const override { return kSaveDrivePath; }
  std::optional<double> catch_up(const RunPosition& at, std::optional<double> behind) override;

  void set_start_time_of_day(double time_of_day) override { start_time_of_day_ = time_of_day; }
  // The keys go through `tap` on their way to the game (a recording made or watched).
  void set_key_tap(KeyTap* tap) override { tap_ = tap; }
  // A recording is watched: at the speed the page asks for, without sound but at 1x.
  void mark_replay() { replay_ = true; }
  // The game is played at `speed` times its own pace (the player's choice, 0.5 to 1),
  // without sound but at 1.
  void set_play_speed(double speed);

  // The frame counter whose changes the test hook notes as the frames' starts.
  void watch_frames(const std::uint64_t* frames) { frames_ = frames; }
  // The game's weapon, which the controls' weapon step starts from.
  void watch_weapon(std::function<int()> digit) { weapon_digit_ = std::move(digit); }
  // Shows the picture at once, and no more after it: the run is over.
  void show_last_picture();

 private:
  static EM_BOOL on_key_down(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL on_visibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
  static EM_BOOL on_blur(int type, const EmscriptenFocusEvent* event, void* self);
  static EM_BOOL on_refresh(double time_ms, void* self);
  void ask_for_refresh();
  void show_picture();
  void hold_while_held();
  void focus_lost();
  void hold_paused();
  void act_on(WindowKey key);
  void read_settings();

  void take_controls(KeyBuffer& keys);
  void hand_in(KeyBuffer& keys, std::string key);
  void follow_speed();
  void say_what_changed(const Screen& screen);

  PacedClock clock_;
  WebAudio audio_{clock_};
  double start_time_of_day_;
  WebTestSetup setup_;
  bool test_hook_;
  std::size_t next_key_ = 0;
  std::vector<std::string> typed_;         // keys pressed since the last pump
  std::vector<std::string> typed_paused_;  // keys pressed while paused, never the game's
  KeyTap* tap_ = nullptr;
  KeyTable table_;  // the player's keys, from the page's storage

  bool fewer_flashes_ = false;
  FlashLimit flash_limit_;
  std::array<Rgb, 256> shown_palette_{};  // the colours of the picture last shown
  bool replay_ = false;
  double speed_ = 1.0;
  bool hidden_ = false;
  bool pause_asked_ = false;
  bool paused_ = false;
  int shown_wait_ = -1;  // the key wait the page was last told of
  ScreenAnnouncer announcer_;
  bool announce_ = false;  // the wait changed: the screen's new text is to be said
  std::function<int()> weapon_digit_;

  const Screen* screen_ = nullptr;  // the picture the game last presented
  CanvasPicture picture_;
  std::uint64_t shown_generation_ = 0;
  bool shown_once_ = false;
  long refresh_request_ = 0;

  const std::uint64_t* frames_ = nullptr;
  std::uint64_t noted_frames_ = 0;
};

}  // namespace kv

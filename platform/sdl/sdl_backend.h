#pragma once

#include <string>

#include "platform/sdl/audio_device.h"
#include "platform/sdl/game_pads.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_session.h"
#include "platform/window/real_window_backend.h"

namespace kv {

// The real machine on Linux: the SDL window, its keyboard and the audio device, on the
// real clock (RealWindowBackend). Throws WindowStartFailure when there is no display.
//
// Provides what every backend does (backend.h): the clock, the voice, keys into the
// type-ahead buffer through the key tap, the picture shown, the save folder (the XDG
// data folder); and what a window adds (window_backend.h): speed, warnings, the replay's
// mark, the controllers' weapon steps, the window's own keys (key_press.h) that never
// reach the game. A game controller's buttons become the game's ordinary keys here
// (GamePads). It leaves out the command line, the settings file and the game itself:
// the program's entry (core/run/window_main.cpp) hands it the settings and its icon.
class SdlBackend final : public RealWindowBackend {
 public:
  // The window and the sound as `settings` say.
  SdlBackend(RememberedSettings& settings, bool muted, const RgbaPicture& icon);
  ~SdlBackend() override;

  ToneSink& tones() override { return audio_; }
  void watch_weapon(std::function<int()> digit) override { pads_.watch_weapon(std::move(digit)); }
  std::string machine_failure() const override;
  std::string scale_lowered() const override { return window_.lowered(); }

 private:
  void pads_follow(const KeyTable& table) override { pads_.follow(&table); }
  void take_events(KeyBuffer& keys) override;
  void wait_paused(int ms) override;
  void show(const Screen& screen, const WindowOverlay& overlay) override {
    presenter_.show(screen, overlay);
  }
  void forget_shown() override { presenter_.forget_shown(); }
  bool toggle_fullscreen() override { return window_.toggle_fullscreen(); }
  bool muted() const override { return audio_.muted(); }
  void set_muted(bool muted) override { audio_.set_muted(muted); }
  void set_sound_paused(bool paused) override { audio_.set_paused(paused); }
  std::string write_screenshot(const Screen& screen) override;
  // One event from SDL; its keys go to `keys` (nowhere while paused: nullptr).
  void take(const SDL_Event& event, KeyBuffer* keys);
  // Ends the game (ProgramEnd) when something outside it asked it to end.
  void end_if_asked();

  SdlSession session_;
  GameWindow window_;
  Presenter presenter_;
  SdlKeys keys_;
  GamePads pads_;
  AudioDevice audio_{game_clock_};
  double last_look_ = -1.0;  // when the display was last asked for events (seconds_now)
  double last_pump_ = -1.0;  // when SDL's event pump last ran (seconds_now)
};

}  // namespace kv

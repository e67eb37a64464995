#pragma once

#include <string>

#include "platform/win32/dib_picture.h"
#include "platform/win32/wave_out.h"
#include "platform/win32/win32_window.h"
#include "platform/win32/xinput_pads.h"
#include "platform/window/real_window_backend.h"

namespace kv {

// The real machine on Windows: the Win32 window, its keyboard and the waveOut voice,
// on the real clock (RealWindowBackend), and XInput's controllers. Throws
// WindowStartFailure when the window cannot be made.
//
// Provides what the Linux window does (backend.h, window_backend.h), with its saves
// under %APPDATA%; the file layer's and the clock's Win32 halves sit beside their POSIX
// twins in files/ and clock/. It leaves out the command line, the console and the
// message box, which the program's entry (core/run/win32_main.cpp) owns.
class Win32Backend final : public RealWindowBackend {
 public:
  // The window and the sound as `settings` say.
  Win32Backend(RememberedSettings& settings, bool muted);

  ToneSink& tones() override { return voice_; }
  void watch_weapon(std::function<int()> digit) override { pads_.watch_weapon(std::move(digit)); }
  std::string scale_lowered() const override { return window_.lowered(); }

 private:
  void pads_follow(const KeyTable& table) override { pads_.follow(&table); }
  void take_events(KeyBuffer& keys) override { take_messages(&keys, 0); }
  void wait_paused(int ms) override;
  void show(const Screen& screen, const WindowOverlay& overlay) override {
    picture_.show(screen, overlay);
  }
  void forget_shown() override { picture_.forget(); }
  bool toggle_fullscreen() override { return window_.toggle_fullscreen(); }
  bool muted() const override { return voice_.muted(); }
  void set_muted(bool muted) override { voice_.set_muted(muted); }
  // The game pauses or goes on (the sound with it).
  void set_sound_paused(bool paused) override;
  std::string write_screenshot(const Screen& screen) override;
  // The window's messages (waiting up to `wait_ms` for the first); their keys go to
  // `keys` (nowhere while paused: nullptr).
  void take_messages(KeyBuffer* keys, DWORD wait_ms);
  // The controllers' keys and the window's keys they give (keys nowhere while paused).
  void take_pads(KeyBuffer* keys);

  Win32Window window_;
  DibPicture picture_{window_.handle()};
  WaveOut voice_{game_clock_};
  XInputPads pads_;
  bool paused_game_ = false;
};

}  // namespace kv

#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/remembered_settings.h"
#include "platform/sdl/sdl_session.h"

namespace kv {

// The real machine: the SDL window, its keyboard and the audio device, on the real
// clock. Throws SdlStartFailure when there is no display.
//
// The picture is shown at most once per display refresh, and only when it changed
// (or the window needs it again): a presentation point that comes too soon after the
// last showing leaves the picture for the next one.
class SdlBackend final : public Backend {
 public:
  // The window and the sound as `settings` say; a change the player makes to them
  // (the full screen) is remembered there.
  SdlBackend(RememberedSettings& settings, bool muted);
  ~SdlBackend() override;

  Clock& clock() override { return real_clock_; }
  ToneSink& tones() override { return audio_; }
  double start_time_of_day() const override { return start_time_of_day_; }
  void pump(KeyBuffer& keys) override;
  void present(const Screen& screen) override;

 private:
  RememberedSettings& settings_;
  SdlSession session_;
  GameWindow window_;
  Presenter presenter_;
  RealClock real_clock_;
  AudioDevice audio_{real_clock_};
  double start_time_of_day_ = 0.0;
  double refresh_interval_ = 1.0 / 60.0;

  std::uint64_t shown_generation_ = 0;
  bool shown_once_ = false;
  bool window_needs_picture_ = true;  // exposed, resized, or its targets were lost
  double next_show_s_ = 0.0;
};

}  // namespace kv

#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "platform/sdl/sdl_keys.h"

namespace kv {

namespace {
double local_time_of_day() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto since_second =
      now - std::chrono::system_clock::from_time_t(t);  // the part of the current second
  return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec +
         std::chrono::duration<double>(since_second).count();
}
}  // namespace

SdlBackend::SdlBackend(RememberedSettings& settings, bool muted)
    : settings_(settings),
      window_(settings.get()),
      presenter_(window_.get()),
      start_time_of_day_(local_time_of_day()),
      schedule_(1.0 / window_.refresh_rate()) {
  audio_.set_volume(settings.get().volume);
  audio_.set_muted(muted);
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::pump(KeyBuffer& keys) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        throw ProgramEnd{};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          window_needs_picture_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        presenter_.forget_targets();
        window_needs_picture_ = true;
        break;
      default: {
        const KeyTranslation t = translate_key_event(e, num_lock_shown_by(e));
        if (t.toggle_fullscreen) {
          WindowSettings s = settings_.get();
          s.fullscreen = window_.toggle_fullscreen();
          settings_.change(s);
        }
        for (const std::string& key : t.keys) keys.push(key);
      }
    }
  }
}

void SdlBackend::present(const Screen& screen) {
  show_if_due(ShowSchedule::Point::wait_start, screen);
}

void SdlBackend::present_in_passing(const Screen& screen) {
  show_if_due(ShowSchedule::Point::in_passing, screen);
}

void SdlBackend::show_if_due(ShowSchedule::Point point, const Screen& screen) {
  const double now = real_clock_.now();
  if (window_needs_picture_) schedule_.show_again();
  if (!schedule_.should_show(point, screen.generation(), now)) return;
  if (window_needs_picture_) presenter_.forget_shown();
  presenter_.show(screen);
  schedule_.shown(screen.generation(), now);
  window_needs_picture_ = false;
}

}  // namespace kv

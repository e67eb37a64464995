/*
 * Brings the window's keys and news and the controllers' input together into one round,
 * take_messages(), which runs without a wait during play and with one while paused. A paused round
 * passes a null buffer, yet still handles focus, closing and redrawing. Closing the window or
 * holding the controllers' quit leaves the round by throwing ProgramEnd.
 */
#include "platform/win32/win32_backend.h"

#include <algorithm>
#include <cstdio>

#include "platform/program_end.h"
#include "platform/win32/png_screenshot.h"

namespace kv {

namespace {
// While paused, how often the controllers are read (they send no messages to wait for).
constexpr int kPausedPadLook = 30;  // ms
}  // namespace

Win32Backend::Win32Backend(RememberedSettings& settings, bool muted)
    : RealWindowBackend(settings), window_(settings.get()) {
  set_refresh_rate(window_.refresh_rate());
  if (!voice_.has_device()) warn("no sound device: playing without sound");
  voice_.set_volume(settings.get().volume);
  voice_.set_muted(muted || settings.get().muted);
  picture_.set_whole_multiples(settings.get().whole_multiples);
}

void Win32Backend::wait_paused(int ms) {
  // With a controller connected, a wait of 100 ms is cut to 30; without one it stays 100, since a
  // window message ends it early.
  take_messages(nullptr, static_cast<DWORD>(pads_.any() ? std::min(ms, kPausedPadLook) : ms));
}

void Win32Backend::set_sound_paused(bool paused) {
  voice_.set_paused(paused);
  // Read by the next take_messages(), which then lets the display sleep.
  paused_game_ = paused;
}

void Win32Backend::take_pads(KeyBuffer* keys) {
  if (keys) pads_.ask(keys->wait());
  take_given(keys, pads_.take(seconds_now(), window_.active()));
  if (pads_.quit_held(seconds_now())) throw ProgramEnd{};
}

void Win32Backend::take_messages(KeyBuffer* keys, DWORD wait_ms) {
  for (const KeyTranslation& k : window_.take_messages(wait_ms)) take_press(keys, k);
  if (window_.take_needs_picture()) needs_picture();
  // The window keeps only the latest change, so a loss and a gain within one round arrive as the
  // gain.
  if (const int focus = window_.take_focus_change(); focus < 0)
    focus_lost();
  else if (focus > 0)
    focus_gained();
  if (window_.closed()) throw ProgramEnd{};
  // Kept awake only while the game plays: not paused, in front, not minimised.
  window_.keep_awake(!paused_game_ && window_.active() && !window_.minimised());
  take_pads(keys);
}

std::string Win32Backend::write_screenshot(const Screen& screen) {
  return write_png_screenshot(screen);
}

}  // namespace kv

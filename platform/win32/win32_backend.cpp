#include "platform/win32/win32_backend.h"

#include "platform/program_end.h"
#include "platform/win32/bmp_screenshot.h"

namespace kv {

Win32Backend::Win32Backend(RememberedSettings& settings, bool muted)
    : RealWindowBackend(settings), window_(settings.get()) {
  set_refresh_rate(window_.refresh_rate());
  if (!voice_.has_device()) warn("no sound device: playing without sound");
  voice_.set_volume(settings.get().volume);
  voice_.set_muted(muted || settings.get().muted);
  picture_.set_whole_multiples(settings.get().whole_multiples);
}

void Win32Backend::take_messages(KeyBuffer* keys, DWORD wait_ms) {
  for (const Win32Key& k : window_.take_messages(wait_ms)) {
    act_on(k.window_key);
    for (const std::string& key : k.keys) hand_in(keys, key);
  }
  if (window_.take_needs_picture()) needs_picture();
  if (const int focus = window_.take_focus_change(); focus < 0)
    focus_lost();
  else if (focus > 0)
    focus_gained();
  if (window_.closed()) throw ProgramEnd{};
}

std::string Win32Backend::write_screenshot(const Screen& screen) {
  return write_bmp_screenshot(screen);
}

}  // namespace kv

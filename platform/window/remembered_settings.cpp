/*
 * Passes each real change of the settings on to the file, keeping the new values in memory even if
 * writing fails.
 */
#include "platform/window/remembered_settings.h"

namespace kv {

void RememberedSettings::change(const WindowSettings& settings) {
  if (settings == settings_) return;
  settings_ = settings;
  write();
}

void RememberedSettings::write() {
  if (file_.empty()) return;
  if (const auto why = write_window_settings(file_, settings_); why && !warned_) {
    warnings_.warn(*why);
    warned_ = true;
  }
}

}  // namespace kv

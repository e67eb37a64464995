// Any text as the window's settings file: either it is refused at a line of its own,
// with the defaults, or the settings it gives are in their ranges and the text the
// game writes for them reads back as the same settings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/window/setting_values.h"
#include "platform/window/window_settings.h"
#include "tests/fuzz/fuzz_check.h"

using kv::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const kv::SettingsText parsed = kv::parse_window_settings(text);
  if (parsed.bad_line != 0) {
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    check(parsed.bad_line >= 1 && parsed.bad_line <= lines + 1);
    check(parsed.settings == kv::WindowSettings{});
    return 0;
  }
  const kv::WindowSettings& s = parsed.settings;
  check(s.volume >= 0 && s.volume <= kv::kLoudest);
  check(!s.scale || (*s.scale >= 1 && *s.scale <= kv::kLargestScale));
  const kv::SettingsText again = kv::parse_window_settings(kv::window_settings_text(s));
  check(again.bad_line == 0 && again.settings == s);
  return 0;
}

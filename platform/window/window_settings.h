#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window/command_line.h"

namespace kv {

// What the window remembers between runs.
struct WindowSettings {
  bool fullscreen = false;
  std::optional<int> scale;      // the window as this multiple of 640x480; unset: the largest
                                 // that fits the desktop
  int volume = 100;              // 0..100
  bool muted = false;            // the sound off (F9)
  bool pause_unfocused = true;   // the game pauses while another window has the focus
  bool whole_multiples = false;  // the picture only at whole multiples, in a black border
  bool operator==(const WindowSettings&) const = default;
};

struct SettingsRead {
  WindowSettings settings;
  bool found = false;   // the file was there and read whole
  std::string warning;  // why the file was not taken (the defaults are used); empty if it was
};

// Reads the settings; a missing file gives the defaults without a warning, a file
// that cannot be read (a FIFO, a device, too long) or holds anything but the settings
// gives the defaults and one warning, which says that nothing is remembered then: a
// file the game could not take is never written over.
SettingsRead read_window_settings(const std::filesystem::path& file);

// The settings a file's text gives: the defaults and the first line that is no
// setting (counted from 1), or the settings and 0.
struct SettingsText {
  WindowSettings settings;
  int bad_line = 0;
};
SettingsText parse_window_settings(std::string_view text);

// The settings file's text for these settings.
std::string window_settings_text(const WindowSettings& settings);

// Writes the settings through a new file renamed over the old one, so a file is
// never left half-written. Returns what went wrong, or nothing.
std::optional<std::string> write_window_settings(const std::filesystem::path& file,
                                                 const WindowSettings& settings);

// The remembered settings with what the command line asked for put over them.
WindowSettings with_command_line(WindowSettings settings, const CommandLine& command_line);

}  // namespace kv

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/command_line.h"
#include "platform/window/key_table.h"
#include "platform/window/setting_values.h"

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
  int speed = kFullSpeed;        // the game's clock in percent of real time, 50..100
  bool fewer_flashes = false;    // the picture's colours softened (FlashLimit)
  std::vector<KeyRule> keys;     // the player's key table ("key" and "pad" lines)
  // Key lines that could not be taken: kept as written, so that rewriting the file
  // loses nothing the player wrote.
  std::vector<std::string> key_lines_left_out;
  bool operator==(const WindowSettings&) const = default;
};

struct SettingsRead {
  WindowSettings settings;
  bool found = false;   // the file was there and read whole
  std::string warning;  // why the file was not taken (the defaults are used); empty if it was
  // A warning for each key line left out (the rest of the file is taken).
  std::vector<std::string> key_warnings;
};

// Reads the settings; a missing file gives the defaults without a warning, a file
// that cannot be read (a FIFO, a device, too long) or holds anything but the settings
// gives the defaults and one warning, which says that nothing is remembered then: a
// file the game could not take is never written over. A key line that cannot be taken
// is one warning naming it, and the rest of the file stands.
SettingsRead read_window_settings(const std::filesystem::path& file);

// The settings a file's text gives: the defaults and the first line that is no
// setting (counted from 1), or the settings and 0.
struct SettingsText {
  WindowSettings settings;
  int bad_line = 0;
  std::vector<std::string> key_warnings;  // the key lines left out, "line N, ...: why"
};
SettingsText parse_window_settings(std::string_view text);

// The settings file's text for these settings.
std::string window_settings_text(const WindowSettings& settings);

// Writes the settings through a new file renamed over the old one, so a file is
// never left half-written. Returns what went wrong, or nothing.
std::optional<std::string> write_window_settings(const std::filesystem::path& file,
                                                 const WindowSettings& settings);

// The remembered settings with what the command line asked for put over them (its
// --key rules and --speed are for the one run: see run_key_table).
WindowSettings with_command_line(WindowSettings settings, const CommandLine& command_line);

// The key table of the run: the remembered rules, then the run's (the command line's)
// over them.
KeyTable run_key_table(const WindowSettings& settings, const std::vector<KeyRule>& run_rules);

}  // namespace kv

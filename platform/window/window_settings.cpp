/*
 * Converts the window's settings between a text file of "name = value" lines and WindowSettings,
 * and lays the command line's choices over them. Reading goes from the file's bytes through
 * parse_window_settings, which tries each line as a key line first and as a plain setting second.
 * A key line that cannot be taken costs only itself, while any other unknown line discards the
 * whole file. Writing builds the full text anew, so comments the player added are not carried
 * over.
 */
#include "platform/window/window_settings.h"

#include <sstream>
#include <string_view>

#include "platform/cp437.h"
#include "platform/files/file_reader.h"
#include "platform/files/file_replacement.h"
#include "platform/files/utf8_path.h"
#include "platform/window/setting_values.h"

namespace kv {

namespace {

// A switch's value: "yes" or "no".
bool yes_or_no(std::string_view value, bool& out) {
  // Only these exact words are taken: "Yes" or "1" is refused and leaves out as it was.
  if (value != "yes" && value != "no") return false;
  out = value == "yes";
  return true;
}

// Takes one "name = value" line into the settings; false when it is not one of them.
bool take_line(std::string_view line, WindowSettings& s) {
  // Splits at the first "=", so a second one would belong to the value. When a name comes twice,
  // the later line wins.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = trimmed(line.substr(0, equals));
  const std::string_view value = trimmed(line.substr(equals + 1));
  if (name == "fullscreen") return yes_or_no(value, s.fullscreen);
  if (name == "muted") return yes_or_no(value, s.muted);
  if (name == "pause_unfocused") return yes_or_no(value, s.pause_unfocused);
  if (name == "whole_multiples") return yes_or_no(value, s.whole_multiples);
  if (name == "fewer_flashes") return yes_or_no(value, s.fewer_flashes);
  if (name == "scale") {
    if (value == "auto") {
      s.scale.reset();
      return true;
    }
    // A number out of range leaves the scale unset and returns false, on which
    // parse_window_settings puts every setting back to its default.
    s.scale = whole_number(value, 1, kLargestScale);
    return s.scale.has_value();
  }
  if (name == "speed") {
    const std::optional<int> v = whole_number(value, kSlowest, kFullSpeed);
    if (v) s.speed = *v;
    return v.has_value();
  }
  if (name == "volume") {
    const std::optional<int> v = whole_number(value, 0, kLoudest);
    if (v) s.volume = *v;
    return v.has_value();
  }
  return false;
}

}  // namespace

SettingsText parse_window_settings(std::string_view text) {
  SettingsText parsed;
  // Blank lines and comments are counted too, so the number matches what an editor shows: after "#
  // a", an empty line and "volume = 80", an unknown fourth line gives bad_line 4 and the volume is
  // back at 100.
  for (int number = 1; !text.empty(); ++number) {
    const std::size_t newline = text.find('\n');
    const std::string_view l = trimmed(text.substr(0, newline));
    // The last line may lack its newline; then everything left is removed, which ends the loop.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (l.empty() || l.front() == '#') continue;
    if (const std::optional<KeyLine> key = read_key_line(l)) {
      if (key->rule) {
        parsed.settings.keys.push_back(*key->rule);
      } else {
        // Kept as trimmed text, which window_settings_text hands on with the rules when the file
        // is rewritten.
        parsed.settings.key_lines_left_out.emplace_back(l);
        parsed.key_warnings.push_back(key_line_warning(number, l, key->fault));
      }
      continue;
    }
    if (!take_line(l, parsed.settings)) {
      parsed.settings = WindowSettings{};
      parsed.bad_line = number;
      return parsed;
    }
  }
  return parsed;
}

SettingsRead read_window_settings(const std::filesystem::path& file) {
  SettingsRead read;
  const FileRead bytes = read_file(file, kSettingsLimit);
  // Leaves found false and the warning empty, which is how play tells a missing file from one it
  // must not write over.
  if (bytes.status == FileRead::Status::missing) return read;
  const std::string not_remembered =
      ": using the defaults, and this run's settings are not remembered";
  if (!bytes.ok()) {
    read.warning = "cannot read the settings in " + utf8_text(file) + " (" +
                   read_failure(bytes, kSettingsLimit) + ")" + not_remembered;
    return read;
  }
  const SettingsText parsed = parse_window_settings(without_byte_order_mark(bytes.bytes));
  if (parsed.bad_line != 0) {
    read.warning = "the settings in " + utf8_text(file) + " are not readable (line " +
                   std::to_string(parsed.bad_line) + ")" + not_remembered;
    return read;
  }
  read.settings = parsed.settings;
  read.found = true;
  for (const std::string& w : parsed.key_warnings)
    read.key_warnings.push_back("the settings in " + utf8_text(file) + ", " + w);
  return read;
}

// Each name written here must be one take_line knows, and each value one it accepts, or the next
// run refuses the whole file.
std::string window_settings_text(const WindowSettings& s) {
  std::ostringstream text;
  text << "# KESTRAVONDEL! window settings, written by the game\n"
       << "fullscreen = " << (s.fullscreen ? "yes" : "no") << "\n"
       << "scale = " << (s.scale ? std::to_string(*s.scale) : "auto") << "\n"
       << "volume = " << s.volume << "\n"
       << "muted = " << (s.muted ? "yes" : "no") << "\n"
       << "pause_unfocused = " << (s.pause_unfocused ? "yes" : "no") << "\n"
       << "whole_multiples = " << (s.whole_multiples ? "yes" : "no") << "\n"
       << "speed = " << s.speed << "\n"
       << "fewer_flashes = " << (s.fewer_flashes ? "yes" : "no") << "\n";
  text << key_lines_text(s.keys, s.key_lines_left_out);
  return text.str();
}

std::optional<std::string> write_window_settings(const std::filesystem::path& file,
                                                 const WindowSettings& s) {
  WriteRules rules;
  rules.make_folders = true;
  rules.clear_leftovers = true;
  if (const std::string why = write_whole_file(file, window_settings_text(s), rules); !why.empty())
    return "cannot write the settings to " + utf8_text(file) + ": " + why;
  return std::nullopt;
}

// An option not given keeps the remembered value. The mute option is not merged here: play passes
// it to machine.open by itself.
WindowSettings with_command_line(WindowSettings s, const CommandLine& c) {
  if (c.fullscreen) s.fullscreen = *c.fullscreen;
  if (c.scale) s.scale = c.scale;
  if (c.volume) s.volume = *c.volume;
  if (c.whole_multiples) s.whole_multiples = *c.whole_multiples;
  if (c.fewer_flashes) s.fewer_flashes = *c.fewer_flashes;
  return s;
}

KeyTable run_key_table(const WindowSettings& s, const std::vector<KeyRule>& run_rules) {
  // Works on a copy, so the run's rules do not get into the settings that are remembered.
  std::vector<KeyRule> rules = s.keys;
  rules.insert(rules.end(), run_rules.begin(), run_rules.end());
  return KeyTable(rules);
}

}  // namespace kv

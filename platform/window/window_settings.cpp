#include "platform/window/window_settings.h"

#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/window/setting_values.h"

namespace kv {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Takes one "name = value" line into the settings; false when it is not one of them.
bool take_line(std::string_view line, WindowSettings& s) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = trimmed(line.substr(0, equals));
  const std::string_view value = trimmed(line.substr(equals + 1));
  if (name == "fullscreen") {
    if (value != "yes" && value != "no") return false;
    s.fullscreen = value == "yes";
    return true;
  }
  if (name == "scale") {
    if (value == "auto") {
      s.scale.reset();
      return true;
    }
    s.scale = whole_number(value, 1, kLargestScale);
    return s.scale.has_value();
  }
  if (name == "volume") {
    const std::optional<int> v = whole_number(value, 0, kLoudest);
    if (v) s.volume = *v;
    return v.has_value();
  }
  return false;
}

}  // namespace

SettingsRead read_window_settings(const std::filesystem::path& file) {
  SettingsRead read;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return read;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    read.warning = "cannot read the settings in " + file.string() + ": using the defaults";
    return read;
  }
  WindowSettings s;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view l = trimmed(line);
    if (l.empty() || l.front() == '#') continue;
    if (!take_line(l, s)) {
      read.warning = "the settings in " + file.string() + " are not readable (line " +
                     std::to_string(number) + "): using the defaults";
      return read;
    }
  }
  if (in.bad()) {
    read.warning = "cannot read the settings in " + file.string() + ": using the defaults";
    return read;
  }
  read.settings = s;
  read.found = true;
  return read;
}

std::optional<std::string> write_window_settings(const std::filesystem::path& file,
                                                 const WindowSettings& s) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ostringstream text;
  text << "# KESTRAVONDEL! window settings, written by the game\n"
       << "fullscreen = " << (s.fullscreen ? "yes" : "no") << "\n"
       << "scale = " << (s.scale ? std::to_string(*s.scale) : "auto") << "\n"
       << "volume = " << s.volume << "\n";
  const std::filesystem::path fresh = file.string() + ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.flush();
    if (!out) {
      std::filesystem::remove(fresh, ec);
      return "cannot write the settings to " + file.string();
    }
  }
  std::filesystem::rename(fresh, file, ec);
  if (ec) {
    std::filesystem::remove(fresh, ec);
    return "cannot write the settings to " + file.string();
  }
  return std::nullopt;
}

WindowSettings with_command_line(WindowSettings s, const CommandLine& c) {
  if (c.fullscreen) s.fullscreen = *c.fullscreen;
  if (c.scale) s.scale = c.scale;
  if (c.volume) s.volume = *c.volume;
  return s;
}

}  // namespace kv

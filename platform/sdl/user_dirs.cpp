/*
 * Works out the player's folders from the environment, the password entry and the user-dirs.dirs
 * list. That list and the settings file are both located through xdg_folder, which falls back on
 * home_folder; pictures_folder tries the list, then the environment, then home. No folder is
 * created here or checked to exist.
 */
#include "platform/sdl/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_reader.h"

namespace kv {

namespace {

constexpr FileLimit kUserDirsLimit{"a list of the player's folders", 64 << 10};

// The folder of one `NAME="$HOME/..."` or `NAME="/..."` line, its backslashes taken
// as the shell takes them inside double quotes; nothing for any other form.
std::optional<std::filesystem::path> folder_of(std::string_view value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  value = value.substr(1, value.size() - 2);
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size())
      ++i;
    else if (value[i] == '"')
      return std::nullopt;
    text += value[i];
  }
  constexpr std::string_view kHome = "$HOME";
  if (text == kHome) return home_folder();
  // The slash check keeps "$HOMEWORK/x" from passing as "$HOME". Joining an absolute path would
  // replace the home folder, so relative_path() takes the leading slash off: "$HOME/Pictures"
  // becomes /home/player/Pictures.
  if (text.starts_with(kHome) && text[kHome.size()] == '/')
    return home_folder() / std::filesystem::path(text.substr(kHome.size())).relative_path();
  if (text.starts_with('/')) return std::filesystem::path(text);
  return std::nullopt;
}

std::optional<std::filesystem::path> listed_folder(std::string_view name) {
  const FileRead read =
      read_file(xdg_folder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs", kUserDirsLimit);
  if (!read.ok()) return std::nullopt;
  std::optional<std::filesystem::path> found;
  std::string_view rest = read.bytes;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a newline gives npos: the line is then all that was left, and the empty
    // rest ends the loop.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The '=' must follow the name at once, so a longer name with the same start does not match. A
    // later line that folder_of refuses leaves the earlier find standing.
    if (line.starts_with(name) && line.substr(name.size()).starts_with('='))
      if (auto folder = folder_of(line.substr(name.size() + 1))) found = folder;  // the last wins
  }
  return found;
}

}  // namespace

std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

std::filesystem::path xdg_folder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // An empty value is not absolute either, so it takes the fallback too.
  if (value && std::filesystem::path(value).is_absolute()) return value;
  return home_folder() / fallback;
}

std::filesystem::path pictures_folder() {
  if (auto listed = listed_folder("XDG_PICTURES_DIR")) return *listed;
  const char* value = std::getenv("XDG_PICTURES_DIR");
  if (value && std::filesystem::path(value).is_absolute()) return value;
  return home_folder();
}

std::filesystem::path window_settings_file() {
  return xdg_folder("XDG_CONFIG_HOME", ".config") / "kestravondel" / "settings";
}

}  // namespace kv

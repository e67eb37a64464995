#include "platform/sdl/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kv {

std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

std::filesystem::path xdg_folder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && std::filesystem::path(value).is_absolute()) return value;
  return home_folder() / fallback;
}

std::filesystem::path window_settings_file() {
  return xdg_folder("XDG_CONFIG_HOME", ".config") / "kestravondel" / "settings";
}

}  // namespace kv

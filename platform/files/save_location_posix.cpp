/*
 * Finds the save folder from an absolute XDG_DATA_HOME, else from the home folder.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/files/save_location.h"

namespace kv {

namespace {

std::filesystem::path home_dir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // Without a usable HOME the user's entry in the password database decides, and without that the
  // current folder.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path default_save_dir() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && std::filesystem::path(data_home).is_absolute())
    return std::filesystem::path(data_home) / "kestravondel";
  return home_dir() / ".local" / "share" / "kestravondel";
}

}  // namespace kv

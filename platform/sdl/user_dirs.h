#pragma once

#include <filesystem>

namespace kv {

// The player's home folder: $HOME, else the password entry's.
std::filesystem::path home_folder();

// A base folder of the XDG layout: the variable's value when it is an absolute path,
// else the home folder's `fallback` (".config", "Pictures").
std::filesystem::path xdg_folder(const char* variable, const char* fallback);

// The player's pictures folder as xdg-user-dir names it: XDG_PICTURES_DIR of the
// user-dirs.dirs file in the config folder ("$HOME/..." or an absolute path), else of
// the environment when absolute, else the home folder. The file is read, never run.
std::filesystem::path pictures_folder();

// The settings file: $XDG_CONFIG_HOME/kestravondel/settings, or
// ~/.config/kestravondel/settings when XDG_CONFIG_HOME is unset, empty or relative.
std::filesystem::path window_settings_file();

}  // namespace kv

#pragma once

#include <filesystem>

namespace kv {

// The game's "C:\" drive on this machine: $XDG_DATA_HOME/kestravondel/, or
// ~/.local/share/kestravondel/ when XDG_DATA_HOME is unset, empty or relative; on
// Windows %APPDATA%\kestravondel\ (save_location_posix.cpp, win32/save_location_win32.cpp).
// Nothing is created here; saving creates the directory when it first writes.
std::filesystem::path default_save_dir();

}  // namespace kv

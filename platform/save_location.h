#pragma once

#include <filesystem>

namespace kv {

// The game's "C:\" drive on this machine: $XDG_DATA_HOME/kestravondel/, or
// ~/.local/share/kestravondel/ when XDG_DATA_HOME is unset, empty or relative.
// Nothing is created here; saving creates the directory when it first writes.
std::filesystem::path default_save_dir();

}  // namespace kv

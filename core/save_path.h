#pragma once

#include <string>
#include <string_view>

#include "core/game.h"

namespace kv {

// save_path from player_name: "C:\" + the first 8 characters left once blanks,
// backslashes, colons and full stops are dropped (and, so that no name can reach
// outside the save folder, slashes and control characters too) + ".sav".
void build_save_path(Game& g);
std::string save_path_for(std::string_view player_name);

// The file a save path names in the save folder, in the game's own words on every
// system: its characters between "C:\" and ".sav" in UTF-8, then ".sav". Empty when no
// character is left between them. The save folder gives it the name its system takes.
std::string save_file_name(std::string_view save_path);

}  // namespace kv

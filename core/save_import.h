#pragma once

#include <string>
#include <string_view>

namespace kv {

// A file a player brings in as one of the game's saves (from another browser, or the
// window game's save folder), checked as the game checks a save it loads: its name must
// be one the game gives a save (a player's name of up to 8 characters, then ".sav"),
// and its bytes a record the game can load. Answers why it cannot be taken, in the
// player's words, or "" when it can.
std::string imported_save_problem(std::string_view file_name, std::string_view bytes);

}  // namespace kv

#pragma once

#include <string>
#include <string_view>

namespace kv {

// The longest name the board lists, in characters.
inline constexpr std::size_t kLongestPlayerName = 32;

// What is wrong with `name` as a name on the board: "" when it is one (UTF-8 text of 1
// to kLongestPlayerName characters, none of them a control character, not only blanks).
// A name is kept as it is sent and only ever shown escaped: markup or SQL in it is just
// text.
std::string player_name_problem(std::string_view name);

}  // namespace kv

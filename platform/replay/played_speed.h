#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// A game played slower for a player who needs more time notes its speed in its recording
// as a comment ("# played at 50 % speed"). The game itself is the same at any speed, so
// a replay cannot tell: the note is what the player's program said, nothing more.
std::string speed_note(int percent);
// The speed in percent a comment's text (what follows its "#") notes; nothing when the
// comment is not a speed note.
std::optional<int> noted_speed(std::string_view comment);

}  // namespace kv

#pragma once

namespace kv {

// The cheat key at the title, and in play the key for the deathray.
inline constexpr char kCheatKey = KESTRAV_CHEAT_KEY;
// The same as a key value.
inline constexpr char kCheatKeyText[] = {kCheatKey, '\0'};

}  // namespace kv

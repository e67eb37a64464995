#pragma once

#include <string>

namespace kv {

// The game's release and the source revision this build was made from (git's short
// name of the commit, "unknown" when built outside a git tree). A recording names the
// version that made it, and the score board the version that verified each entry.
struct GameVersion {
  const char* release;
  const char* revision;
};
extern const GameVersion kGameVersion;

// This build's version as recordings and the board say it: "1.0.0 abc1234".
inline std::string game_version_words() {
  return std::string(kGameVersion.release) + " " + kGameVersion.revision;
}

// A version as the player reads it: "1.0.0 (abc1234)" of "1.0.0 abc1234".
inline std::string readable_version(const std::string& words) {
  const auto gap = words.find(' ');
  if (gap == std::string::npos) return words;
  return words.substr(0, gap) + " (" + words.substr(gap + 1) + ")";
}

}  // namespace kv

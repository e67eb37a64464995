/*
 * Builds the save path from the player's name, and takes such a path apart again to get the file's
 * name in UTF-8.
 */
#include "core/save_path.h"

#include <cstdint>

#include "platform/cp437.h"

namespace kv {

namespace {

constexpr std::string_view kDrive = "C:\\";
constexpr std::string_view kEnding = ".sav";
constexpr std::size_t kNameCharacters = 8;

bool dropped(char c) {
  // Unsigned, so that characters from 128 up don't count as negative and fall under 32.
  const auto code = static_cast<unsigned char>(c);
  return c == ' ' || c == '\\' || c == ':' || c == '.' || c == '/' || code < 32 || code == 127;
}

}  // namespace

std::string save_path_for(std::string_view player_name) {
  std::string kept;
  for (const char c : player_name) {
    // The limit counts kept characters only: "A. B. Carter" gives "C:\ABCarter.sav".
    if (kept.size() == kNameCharacters) break;
    if (!dropped(c)) kept += c;
  }
  return std::string(kDrive) + kept + std::string(kEnding);
}

void build_save_path(Game& g) {
  g.s.save_path = save_path_for(g.s.player_name);
}

std::string save_file_name(std::string_view save_path) {
  // At 7 characters nothing lies between drive and ending; a shorter path would make the length
  // below wrap.
  if (save_path.size() <= kDrive.size() + kEnding.size() || !save_path.starts_with(kDrive) ||
      !save_path.ends_with(kEnding))
    return {};
  const std::string_view name =
      save_path.substr(kDrive.size(), save_path.size() - kDrive.size() - kEnding.size());
  std::string file;
  for (const char c : name) file += cp437_to_utf8(c);
  file += kEnding;
  return file;
}

}  // namespace kv

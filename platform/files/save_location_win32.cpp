/*
 * Puts the save folder in the roaming application data, or in the current folder when Windows
 * names none.
 */
#include "platform/files/known_folder.h"
#include "platform/files/save_location.h"

namespace kv {

std::filesystem::path default_save_dir() {
  std::filesystem::path base = known_folder(FOLDERID_RoamingAppData);
  if (base.empty()) base = std::filesystem::current_path();
  return base / "kestravondel";
}

}  // namespace kv

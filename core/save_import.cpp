/*
 * Checks a file from outside as a save, its name first and then its contents, and answers with the
 * first problem found.
 */
#include "core/save_import.h"

#include <variant>

#include "core/save_messages.h"
#include "core/save_path.h"
#include "core/save_record.h"
#include "platform/cp437.h"
#include "platform/files/save_folder.h"

namespace kv {

std::string imported_save_problem(std::string_view file_name, std::string_view bytes) {
  constexpr std::string_view kEnding = ".sav";
  const std::string_view stem =
      file_name.ends_with(kEnding) ? file_name.substr(0, file_name.size() - kEnding.size()) : "";
  // The name must survive the round trip from stem to save path and back unchanged. "Ann.txt" and
  // a bare ".sav" both leave an empty stem and are refused before that.
  if (stem.empty() || save_file_name(save_path_for(utf8_to_cp437(stem))) != file_name ||
      on_disk(file_name) != file_name)
    return "A saved game's file is named for the player: up to 8 letters, digits or signs, "
           "then \".sav\".";
  const auto record = read_save_record(bytes);
  if (const auto* problem = std::get_if<RecordProblem>(&record))
    return load_record_message(*problem);
  return "";
}

}  // namespace kv

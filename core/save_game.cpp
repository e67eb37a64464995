/*
 * Saves and loads a game under the player's name. Saving and loading both store the typed name in
 * the game state, have the save path built from there, and end in reload_saved_game, so a save is
 * read back from its file before play goes on. Each refusal prints one message and returns at
 * once.
 */
#include "core/save_game.h"

#include <string>
#include <variant>

#include "core/save_messages.h"
#include "core/save_path.h"
#include "core/save_record.h"
#include "screen_text/status_line.h"

namespace kv {

namespace {

constexpr const char* kNamePrompt = "What is your name";

// A message on its own line, where the prompt left the cursor.
void say(Game& g, const std::string& message) {
  g.p.text.print_line(message);
}

}  // namespace

void save_game(Game& g) {
  GameState& s = g.s;
  s.player_name = g.p.keyboard.input_text(kNamePrompt);
  build_save_path(g);
  // Needs the path that build_save_path has just set; an empty result means the name gives no
  // file.
  const std::string file = save_file_name(s.save_path);
  if (file.empty()) return say(g, kNoFileNameMessage);
  if (s.player_name.find('"') != std::string::npos) return say(g, kQuotedNameMessage);
  // The record must read back as it is written, or the file would be no saved game.
  const std::string record = save_record_text(saved_values(s));
  if (const auto check = read_save_record(record); std::holds_alternative<RecordProblem>(check))
    return say(g, save_refused_message(std::get<RecordProblem>(check)));
  const SaveFileResult written = g.p.saves.write(g.p.keys.position(), file, record);
  if (!written.ok()) return say(g, save_failed_message(written, s.save_path));
  // The reload clears the screen only when it succeeds, so without this a failed one would print
  // its message over the old picture.
  g.p.screen.clear_screen();
  reload_saved_game(g);
}

void load_game(Game& g) {
  g.s.player_name = g.p.keyboard.input_text(kNamePrompt);
  // The match is exact: "Q" or "qq" goes on as a name.
  if (g.s.player_name == "q") return;
  build_save_path(g);
  reload_saved_game(g);
}

void reload_saved_game(Game& g) {
  const std::string file = save_file_name(g.s.save_path);
  if (file.empty()) return say(g, kNoFileNameMessage);
  const SaveFileResult read = g.p.saves.read(g.p.keys.position(), file);
  if (!read.ok()) return say(g, load_file_message(read, g.s.save_path));
  const auto record = read_save_record(read.bytes);
  if (const auto* problem = std::get_if<RecordProblem>(&record))
    return say(g, load_record_message(*problem));
  // Each failure has returned by now, so values from a bad file never reach the state.
  restore_saved_values(g.s, std::get<SavedGame>(record));
  g.p.screen.clear_screen();
  draw_status_line(g);
}

}  // namespace kv

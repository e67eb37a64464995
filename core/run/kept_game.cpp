/*
 * Keeps a game in the player's table in three steps: start picks the recording's path, ended takes
 * the result from the live game, and keep files both. With recording_ empty or result_ unset keep
 * does nothing, which is how replays and unusable folders are passed over.
 */
#include "core/run/kept_game.h"

#include "platform/files/file_reader.h"
#include "platform/files/file_replacement.h"
#include "platform/files/utf8_path.h"
#include "platform/replay/quoted_text.h"
#include "platform/window/command_line.h"
#include "platform/window/warnings.h"

namespace kv {

KeptGame::KeptGame(const CommandLine& command_line)
    : command_line_(command_line),
      asked_(command_line.record_path),
      table_(player_games_folder()) {}

void KeptGame::start(RecordedPlay& recorded, RecordedPlay::Files files, Warnings& warnings) {
  if (!command_line_.replay_path.empty()) return;
  std::string why;
  recording_ = table_.new_recording(why);
  if (why.empty() && !recording_.empty()) why = check_writable(recording_);
  // With no path of the player's own, the run records straight into the table's folder, so it is
  // prepared again with that path. Otherwise keep copies the player's file.
  if (why.empty() && asked_.empty()) {
    files.record = utf8_text(recording_);
    why = recorded.prepare(files);
  }
  if (!why.empty()) {
    warnings.warn("your games cannot be kept in " + quoted_path(utf8_text(table_.folder())) + ": " +
                  why);
    recording_.clear();
  }
}

void KeptGame::ended(const Game& game) {
  result_ = game_result(game, EndReason::outside);
}

void KeptGame::keep(EndReason reason, std::vector<std::string>& messages) {
  if (recording_.empty() || !result_) return;
  if (!asked_.empty()) {
    const FileRead read = read_file(utf8_path(asked_), kRecordingLimit);
    std::string why = read.ok() ? "" : read_failure(read, kRecordingLimit);
    if (why.empty()) why = write_whole_file(recording_, read.bytes);
    if (!why.empty()) {
      messages.push_back("cannot keep the game in your table: " + why);
      return;
    }
  }
  // Replaces the outcome that ended filled in before the reason was known.
  result_->outcome = outcome_word(reason);
  if (const std::string failed =
          table_.keep({*result_, date_now(), utf8_text(recording_.filename())});
      !failed.empty())
    messages.push_back(failed);
}

}  // namespace kv

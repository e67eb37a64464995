#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/save_files.h"
#include "platform/replay/key_script.h"
#include "platform/replay/run_position.h"

namespace kv {

class KeyRecorder;

// The game's "C:\" drive as the game uses it: where its saves are written and read,
// and what a recording notes of them. A recording keeps the bytes of every save its
// game loaded that the run had not written itself, so that its replay loads the very
// same file on any machine, in a folder of its own that the player's saves never see.
class SaveFolder {
 public:
  // `dir` empty: a private folder of the run's own, made at the first save and removed
  // with everything in it when the run ends.
  explicit SaveFolder(std::filesystem::path dir);
  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  // From now on the saves go to a private folder of the run's own.
  void use_own_folder();
  // A file of a name the run has not written is read from `dir`, which is never written:
  // the player's saves for a recording of the earlier format or a key script's run.
  void read_unwritten_from(std::filesystem::path dir);
  // Notes every load of a file the run had not written in the recording.
  void record_into(KeyRecorder* recorder) { recorder_ = recorder; }
  // A replay: each recorded load's bytes are put in place just before the game loads
  // that name at that key read.
  void replay(std::vector<RecordedLoad> loads);

  // The game's save of `name` (one plain file name) and its load at this point of the run.
  SaveFileResult write(std::string_view name, std::string_view bytes);
  SaveFileResult read(const RunPosition& at, std::string_view name);

  // Where the saves go: the folder given, or the run's own ("" until it is made).
  const std::filesystem::path& dir() const { return dir_; }

 private:
  void place_recorded(const RunPosition& at, std::string_view name);
  void remove_own_folder();

  std::filesystem::path dir_;
  bool own_ = false;  // dir_ is the run's own folder, removed at the end
  std::filesystem::path unwritten_from_;
  KeyRecorder* recorder_ = nullptr;
  std::vector<RecordedLoad> loads_;
  std::size_t next_load_ = 0;
  std::set<std::string, std::less<>> written_;  // names the run has saved (or a replay placed)
};

// Sets the folder up for a run that replays `recording` and records into `recorder`
// (either may be null). `dir_given`: the folder was named for the run. A replay saves
// into a folder of its own unless one was named; a run in a folder of its own reads the
// files it did not write from the player's save folder, except a replay of a recording
// that holds its loads.
void prepare_saves(SaveFolder& saves, const KeyScript* recording, KeyRecorder* recorder,
                   bool dir_given);

}  // namespace kv

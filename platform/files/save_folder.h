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
// and what a recording notes of them. The game names its files alike on every system;
// the folder gives each the name its system takes (windows_names.h). A recording keeps
// what every load of its game found, the bytes or why there were none, so that its
// replay loads the very same on any machine without asking that machine's disk, and
// saves into a folder of its own that the player's saves never see.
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
  // the player's saves for a recording of format 1 or a key script's run.
  void read_unwritten_from(std::filesystem::path dir);
  // Notes every load and what it found in the recording.
  void record_into(KeyRecorder* recorder) { recorder_ = recorder; }
  // A replay. `every_load`: the recording holds what each load found, and the game's
  // load of that name at that key read finds it again, the disk never asked. Otherwise
  // (format 2) it holds the bytes of the files the run had not written, put in place
  // just before the game loads that name at that key read.
  void replay(std::vector<RecordedLoad> loads, bool every_load);

  // The game's save of `name` (one plain file name) and its load at this point of the run.
  SaveFileResult write(std::string_view name, std::string_view bytes);
  SaveFileResult read(const RunPosition& at, std::string_view name);

  // Where the saves go: the folder given, or the run's own ("" until it is made).
  const std::filesystem::path& dir() const { return dir_; }

 private:
  SaveFileResult read_disk(const RunPosition& at, std::string_view name);
  SaveFileResult recorded_result(const RunPosition& at, std::string_view name);
  const RecordedLoad* take_recorded(const RunPosition& at, std::string_view name);
  void remove_own_folder();

  std::filesystem::path dir_;
  bool own_ = false;  // dir_ is the run's own folder, removed at the end
  std::filesystem::path unwritten_from_;
  KeyRecorder* recorder_ = nullptr;
  std::vector<RecordedLoad> loads_;
  bool every_load_ = false;
  std::size_t next_load_ = 0;
  std::set<std::string, std::less<>> written_;  // names the run has saved (or a replay placed)
};

// Sets the folder up for a run that replays `recording` and records into `recorder`
// (either may be null). `dir_given`: the folder was named for the run. A replay saves
// into a folder of its own unless one was named; a run in a folder of its own reads the
// files it did not write from the player's save folder, except a replay of a recording
// that holds its loads. Returns a line to tell the player where the replay's own folder
// could not go where the user asked (TMPDIR); empty: nothing to tell.
std::string prepare_saves(SaveFolder& saves, const KeyScript* recording, KeyRecorder* recorder,
                          bool dir_given);

}  // namespace kv

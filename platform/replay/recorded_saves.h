#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/save_folder.h"
#include "platform/files/save_journal.h"
#include "platform/replay/key_recorder.h"
#include "platform/replay/key_script.h"

namespace kv {

// What a recording keeps of its game's saves and a replay gives back. A recording keeps
// what every save of its game came to and what every load found, the bytes or why there
// were none, so that its replay saves and loads the very same on any machine without
// asking that machine's disk.
class RecordedSaves final : public SaveJournal {
 public:
  // Notes every load and what it found in `recorder` (nullptr: nowhere); it must outlive
  // the run.
  void record_into(KeyRecorder* recorder) { recorder_ = recorder; }
  // A replay. `every_load`: the recording holds what each load found, and the game's
  // load of that name at that key read finds it again, the disk never asked. Otherwise
  // (format 2) it holds the bytes of the files the run had not written, put in place
  // just before the game loads that name at that key read.
  void replay(std::vector<RecordedFile> loads, bool every_load);
  // A replay of a recording that holds what every save came to (format 4): the game's
  // save of that name at that key read comes to it again, nothing written.
  void replay_saves(std::vector<RecordedFile> saves);

  std::optional<SaveFileResult> answer(const RunPosition& at, std::string_view name) override;
  std::optional<std::string> place_before(const RunPosition& at, std::string_view name) override;
  void found(const RunPosition& at, std::string_view name, const SaveFileResult& result) override;
  std::optional<SaveFileResult> answer_save(const RunPosition& at, std::string_view name) override;
  void saved(const RunPosition& at, std::string_view name, const SaveFileResult& result) override;

 private:
  // The files of a recording in the order of its run, each taken once.
  struct Taken {
    std::vector<RecordedFile> files;
    std::size_t next = 0;
  };
  const RecordedFile* take_recorded(Taken& from, const RunPosition& at, std::string_view name,
                                    bool by_system_name);

  KeyRecorder* recorder_ = nullptr;
  Taken loads_;
  bool every_load_ = false;
  std::optional<Taken> saves_;  // a recording that holds its saves
};

// Sets `saves` up for a run that replays `recording` and records into `recorder`
// (either may be null), its saves and loads going by `journal`. `dir_given`: the folder
// was named for the run. A replay of a recording that holds its saves writes nothing; an
// older one saves into a folder of its own unless one was named; a run in a folder of
// its own reads the files it did not write from the player's save folder, except a
// replay of a recording that holds its loads. Returns a line to tell the player where
// the replay's own folder could not go where the user asked (TMPDIR); empty: nothing to
// tell.
std::string prepare_saves(SaveFolder& saves, RecordedSaves& journal, const KeyScript* recording,
                          KeyRecorder* recorder, bool dir_given);

}  // namespace kv

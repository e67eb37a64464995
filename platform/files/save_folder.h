#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/files/save_files.h"
#include "platform/files/save_journal.h"
#include "platform/replay/run_position.h"

namespace kv {

// The game's "C:\" drive as the game uses it: where its saves are written and read.
// The game names its files alike on every system; the folder gives each the name its
// system takes (windows_names.h). A recorded or replayed run's journal sees every save
// and every load (save_journal.h); a replay saves into a folder of its own that the
// player's saves never see, or (a recording that holds its saves) nowhere at all.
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
  // Every save and load goes by `journal` from now on (nullptr: none); it must outlive the
  // folder's use.
  void keep_journal(SaveJournal* journal) { journal_ = journal; }

  // From now on every save or load the disk refuses is told to `tell` in one line that
  // names the file where the player finds it on this system, beside the game's own
  // name for it: `C:\Ann.sav is "/home/ann/.local/share/kestravondel/Ann.sav": it is a
  // FIFO, not a regular file`. (The play screen says the same with the game's name
  // alone, as every system and every replay says it.)
  void tell_refusals(std::function<void(const std::string&)> tell) { tell_ = std::move(tell); }

  // The game's save of `name` (one plain file name) and its load at this point of the run.
  SaveFileResult write(const RunPosition& at, std::string_view name, std::string_view bytes);
  SaveFileResult read(const RunPosition& at, std::string_view name);

  // Where the saves go: the folder given, or the run's own ("" until it is made).
  const std::filesystem::path& dir() const { return dir_; }

 private:
  SaveFileResult write_disk(std::string_view name, std::string_view bytes);
  void tell_refusal(std::string_view name, const SaveFileResult& result) const;
  SaveFileResult read_disk(const RunPosition& at, std::string_view name);
  void remove_own_folder();

  std::filesystem::path dir_;
  bool own_ = false;  // dir_ is the run's own folder, removed at the end
  std::filesystem::path unwritten_from_;
  SaveJournal* journal_ = nullptr;
  std::function<void(const std::string&)> tell_;
  std::set<std::string, std::less<>> written_;  // names the run has saved (or a replay placed)
};

// The name the system gives the game's file `name`: none where it keeps nothing before
// the ending (the game's own names never start with a full stop).
std::string on_disk(std::string_view name);

}  // namespace kv

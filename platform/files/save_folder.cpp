/*
 * Carries the game's saves and loads between the disk and the journal, if one is kept. Writing and
 * reading follow one path: check the name, ask the journal, go to the disk only when it has no
 * answer, tell a refusal, then report the result to the journal. The set of names written joins
 * the two, for it decides which folder a later load looks in. A folder of the run's own is made at
 * the first write to the disk and removed when the object ends or starts another.
 */
#include "platform/files/save_folder.h"

#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/files/file_system.h"
#include "platform/files/file_type_words.h"
#include "platform/files/utf8_path.h"
#include "platform/files/windows_names.h"
#include "platform/replay/quoted_text.h"

namespace kv {

namespace {

bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that made a run's own folder of this name, if it is one.
bool run_folder_of(std::string_view name, std::uint64_t& process) {
  if (!name.starts_with(os::kRunFolderPrefix)) return false;
  name.remove_prefix(os::kRunFolderPrefix.size());
  // Digits and a dash must follow the prefix: "4711-x" gives process 4711, while "4711", "-x" and
  // "47a-x" are not run folders.
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || !all_digits(name.substr(0, dash))) return false;
  // Digits alone can still be too large for 64 bits; from_chars then reports an error and the
  // folder is left alone.
  const auto [end, ec] = std::from_chars(name.data(), name.data() + dash, process);
  return ec == std::errc{} && end == name.data() + dash;
}

// What runs killed before they could remove their own folders left beside `made`, by
// the rule that clears a killed writer's temporary files: a folder of a process no
// longer running goes, if it is this user's.
void clear_left_run_folders(const std::filesystem::path& made) {
  const std::filesystem::path base = made.parent_path();
  for (const std::string& name : os::folder_names(base)) {
    std::uint64_t process = 0;
    if (!run_folder_of(name, process) || process == os::process_id() ||
        os::process_running(process))
      continue;
    const std::filesystem::path folder = base / utf8_path(name);
    // A leftover that cannot be removed must not fail the save that is under way.
    std::error_code ignored;
    if (os::own_folder(folder)) std::filesystem::remove_all(folder, ignored);
  }
}

}  // namespace

std::string on_disk(std::string_view name) {
  // Dropping characters can leave only an ending: on Windows "?.sav" becomes ".sav", which gives
  // "" here and bad_name in the callers.
  std::string file = system_file_name(name);
  return file.starts_with('.') ? std::string() : file;
}

SaveFolder::SaveFolder(std::filesystem::path dir) : dir_(std::move(dir)), own_(dir_.empty()) {}

SaveFolder::~SaveFolder() {
  remove_own_folder();
}

void SaveFolder::use_own_folder() {
  // Must come before own_ is set: a folder the caller gave is still marked as not the run's own,
  // and so is not deleted.
  remove_own_folder();
  dir_.clear();
  own_ = true;
}

void SaveFolder::read_unwritten_from(std::filesystem::path dir) {
  unwritten_from_ = std::move(dir);
}

SaveFileResult SaveFolder::write(const RunPosition& at, std::string_view name,
                                 std::string_view bytes) {
  if (!plain_file_name(name)) return save_file_failure(SaveFileStatus::bad_name);
  // An answer from the journal replaces the disk write altogether, so the name does not enter
  // written_ either.
  std::optional<SaveFileResult> answer = journal_ ? journal_->answer_save(at, name) : std::nullopt;
  SaveFileResult written = answer ? std::move(*answer) : write_disk(name, bytes);
  // Only what the disk itself refused is told; a refusal replayed from the journal is not.
  if (!answer) tell_refusal(name, written);
  if (journal_) journal_->saved(at, name, written);
  return written;
}

SaveFileResult SaveFolder::write_disk(std::string_view name, std::string_view bytes) {
  const std::string file = on_disk(name);
  if (file.empty()) return save_file_failure(SaveFileStatus::bad_name);
  // The own folder is made late, so a run that never saves to the disk leaves nothing to remove.
  // Once dir_ is set, later saves skip this step and the clearing with it.
  if (own_ && dir_.empty()) {
    if (const std::error_code error = os::make_private_temp_folder(dir_))
      return save_file_failure(SaveFileStatus::unwritable, error);
    clear_left_run_folders(dir_);
  }
  SaveFileResult written = write_save_file(dir_, file, bytes);
  // Keeps the game's name, not the one on the disk, because read_disk looks it up by the game's
  // name. A failed save is not entered.
  if (written.ok()) written_.emplace(name);
  return written;
}

SaveFileResult SaveFolder::read(const RunPosition& at, std::string_view name) {
  if (!plain_file_name(name)) return save_file_failure(SaveFileStatus::bad_name);
  std::optional<SaveFileResult> answer = journal_ ? journal_->answer(at, name) : std::nullopt;
  SaveFileResult read = answer ? std::move(*answer) : read_disk(at, name);
  // A missing file is an ordinary outcome of a load, not a refusal by the disk.
  if (!answer && read.status != SaveFileStatus::missing) tell_refusal(name, read);
  if (journal_) journal_->found(at, name, read);
  return read;
}

SaveFileResult SaveFolder::read_disk(const RunPosition& at, std::string_view name) {
  // Must come before the lookup in written_: placing the bytes enters the name there, so the load
  // below reads them from dir_ and not from unwritten_from_.
  if (journal_)
    if (const std::optional<std::string> bytes = journal_->place_before(at, name))
      write_disk(name, *bytes);
  const std::string file = on_disk(name);
  if (file.empty()) return save_file_failure(SaveFileStatus::bad_name);
  if (!written_.contains(name) && !unwritten_from_.empty())
    return read_save_file(unwritten_from_, file);
  if (dir_.empty())
    return save_file_failure(SaveFileStatus::missing);  // the run's own, not made yet
  return read_save_file(dir_, file);
}

void SaveFolder::tell_refusal(std::string_view name, const SaveFileResult& result) const {
  if (!tell_ || result.ok() || result.status == SaveFileStatus::bad_name) return;
  const std::string file = on_disk(name);
  const std::filesystem::path where =
      (dir_.empty() ? std::filesystem::path(".") : dir_) / utf8_path(file);
  std::string why;
  switch (result.status) {
    case SaveFileStatus::not_a_file:
      why = not_regular_words(result.type);
      break;
    case SaveFileStatus::too_long:
      why = "it is longer than a saved game can be";
      break;
    default:
      why = result.error.message();
      break;
  }
  tell_("C:\\" + printable_text(name) + " is " + quoted_path(utf8_text(where)) + ": " + why);
}

void SaveFolder::remove_own_folder() {
  // own_ with an empty dir_ means the folder was never made.
  if (!own_ || dir_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

}  // namespace kv

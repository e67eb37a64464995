#include "platform/replay/recorded_saves.h"

#include <system_error>
#include <utility>

#include "platform/files/file_system.h"
#include "platform/files/save_location.h"
#include "platform/replay/quoted_text.h"

namespace kv {

namespace {

// The first recordings that note the save files their game loaded that it had not
// written itself, and the first that note what every load found.
constexpr int kFirstFormatWithLoads = 2;
constexpr int kFirstFormatWithEveryLoad = 3;

}  // namespace

void RecordedSaves::replay(std::vector<RecordedFile> loads, bool every_load) {
  loads_ = {std::move(loads), 0};
  every_load_ = every_load;
}

void RecordedSaves::replay_saves(std::vector<RecordedFile> saves) {
  saves_ = Taken{std::move(saves), 0};
}

std::optional<SaveFileResult> RecordedSaves::answer(const RunPosition& at, std::string_view name) {
  if (!every_load_) return std::nullopt;
  const RecordedFile* load = take_recorded(loads_, at, name, false);
  // No load of that name there: the replay has gone otherwise than its recording, which
  // its end will tell.
  if (!load) return save_file_failure(SaveFileStatus::missing);
  return load->result();
}

std::optional<std::string> RecordedSaves::place_before(const RunPosition& at,
                                                       std::string_view name) {
  if (every_load_) return std::nullopt;
  if (const RecordedFile* load = take_recorded(loads_, at, name, true)) return load->bytes;
  return std::nullopt;
}

void RecordedSaves::found(const RunPosition& at, std::string_view name,
                          const SaveFileResult& result) {
  if (!recorder_) return;
  if (result.ok())
    recorder_->save_loaded(at, name, result.bytes);
  else
    recorder_->save_not_loaded(at, name, result);
}

std::optional<SaveFileResult> RecordedSaves::answer_save(const RunPosition& at,
                                                         std::string_view name) {
  if (!saves_) return std::nullopt;
  const RecordedFile* save = take_recorded(*saves_, at, name, false);
  // As for a load: the replay has gone otherwise, and its end will say so.
  if (!save)
    return save_file_failure(SaveFileStatus::unwritable, std::make_error_code(std::errc::io_error));
  return save->result();
}

void RecordedSaves::saved(const RunPosition& at, std::string_view name,
                          const SaveFileResult& result) {
  if (recorder_) recorder_->saved(at, name, result);
}

// The recorded file `name` at this key read, taken so that it serves once; format 2
// noted a file under the name its system gave it (`by_system_name`).
const RecordedFile* RecordedSaves::take_recorded(Taken& from, const RunPosition& at,
                                                 std::string_view name, bool by_system_name) {
  const std::uint64_t read = at.next_read();
  std::vector<RecordedFile>& files = from.files;
  while (from.next < files.size() && files[from.next].read < read) ++from.next;
  for (std::size_t i = from.next; i < files.size() && files[i].read == read; ++i) {
    if (files[i].name != name && (!by_system_name || files[i].name != on_disk(name))) continue;
    from.next = i + 1;
    return &files[i];
  }
  return nullptr;
}

std::string prepare_saves(SaveFolder& saves, RecordedSaves& journal, const KeyScript* recording,
                          KeyRecorder* recorder, bool dir_given) {
  const bool holds_its_saves = recording && recording->format >= kFirstFormatWithSaves;
  if (recording && !dir_given) saves.use_own_folder();
  journal.record_into(recorder);
  if (recording) journal.replay(recording->loads, recording->format >= kFirstFormatWithEveryLoad);
  if (holds_its_saves) journal.replay_saves(recording->saves);
  saves.keep_journal(&journal);
  const bool holds_its_loads = recording && recording->format >= kFirstFormatWithLoads;
  if (!dir_given && !holds_its_loads) saves.read_unwritten_from(default_save_dir());
  if (!recording || dir_given || holds_its_saves) return {};
  const std::string passed_over = os::passed_over_temp_folder();
  if (passed_over.empty()) return {};
  return "TMPDIR " + quoted_path(passed_over) +
         " is no folder the replay can save in: its saves go to the system's temporary folder";
}

}  // namespace kv

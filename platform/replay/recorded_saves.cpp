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

SaveFileResult refused(SaveFileStatus status, std::error_code error = {}) {
  return {status, error, {}};
}

}  // namespace

void RecordedSaves::replay(std::vector<RecordedLoad> loads, bool every_load) {
  loads_ = std::move(loads);
  next_load_ = 0;
  every_load_ = every_load;
}

std::optional<SaveFileResult> RecordedSaves::answer(const RunPosition& at, std::string_view name) {
  if (!every_load_) return std::nullopt;
  const RecordedLoad* load = take_recorded(at, name);
  // No load of that name there: the replay has gone otherwise than its recording, which
  // its end will tell.
  if (!load) return refused(SaveFileStatus::missing);
  if (load->status == SaveFileStatus::ok)
    return SaveFileResult{SaveFileStatus::ok, {}, load->bytes};
  const std::error_code why = load->status == SaveFileStatus::unreadable
                                  ? std::make_error_code(std::errc::permission_denied)
                                  : std::error_code();
  return refused(load->status, why);
}

std::optional<std::string> RecordedSaves::place_before(const RunPosition& at,
                                                       std::string_view name) {
  if (every_load_) return std::nullopt;
  if (const RecordedLoad* load = take_recorded(at, name)) return load->bytes;
  return std::nullopt;
}

void RecordedSaves::found(const RunPosition& at, std::string_view name,
                          const SaveFileResult& result) {
  if (!recorder_) return;
  if (result.ok())
    recorder_->save_loaded(at, name, result.bytes);
  else
    recorder_->save_not_loaded(at, name, result.status);
}

// The recorded load of `name` at this key read, taken so that it serves once; format 2
// noted a file under the name its system gave it.
const RecordedLoad* RecordedSaves::take_recorded(const RunPosition& at, std::string_view name) {
  const std::uint64_t read = at.next_read();
  while (next_load_ < loads_.size() && loads_[next_load_].read < read) ++next_load_;
  for (std::size_t i = next_load_; i < loads_.size() && loads_[i].read == read; ++i) {
    if (loads_[i].name != name && (every_load_ || loads_[i].name != on_disk(name))) continue;
    next_load_ = i + 1;
    return &loads_[i];
  }
  return nullptr;
}

std::string prepare_saves(SaveFolder& saves, RecordedSaves& journal, const KeyScript* recording,
                          KeyRecorder* recorder, bool dir_given) {
  if (recording && !dir_given) saves.use_own_folder();
  journal.record_into(recorder);
  if (recording) journal.replay(recording->loads, recording->format >= kFirstFormatWithEveryLoad);
  saves.keep_journal(&journal);
  const bool holds_its_loads = recording && recording->format >= kFirstFormatWithLoads;
  if (!dir_given && !holds_its_loads) saves.read_unwritten_from(default_save_dir());
  if (!recording || dir_given) return {};
  const std::string passed_over = os::passed_over_temp_folder();
  if (passed_over.empty()) return {};
  return "TMPDIR " + quoted_path(passed_over) +
         " is no folder the replay can save in: its saves go to the system's temporary folder";
}

}  // namespace kv

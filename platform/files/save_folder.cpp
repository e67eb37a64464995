#include "platform/files/save_folder.h"

#include <system_error>
#include <utility>

#include "platform/files/file_system.h"
#include "platform/files/save_location.h"
#include "platform/files/windows_names.h"
#include "platform/replay/key_recorder.h"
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

// The name the system gives the game's file `name`: none where it keeps nothing before
// the ending (the game's own names never start with a full stop).
std::string on_disk(std::string_view name) {
  std::string file = system_file_name(name);
  return file.starts_with('.') ? std::string() : file;
}

}  // namespace

SaveFolder::SaveFolder(std::filesystem::path dir) : dir_(std::move(dir)), own_(dir_.empty()) {}

SaveFolder::~SaveFolder() {
  remove_own_folder();
}

void SaveFolder::use_own_folder() {
  remove_own_folder();
  dir_.clear();
  own_ = true;
}

void SaveFolder::read_unwritten_from(std::filesystem::path dir) {
  unwritten_from_ = std::move(dir);
}

void SaveFolder::replay(std::vector<RecordedLoad> loads, bool every_load) {
  loads_ = std::move(loads);
  next_load_ = 0;
  every_load_ = every_load;
}

SaveFileResult SaveFolder::write(std::string_view name, std::string_view bytes) {
  if (!plain_file_name(name)) return refused(SaveFileStatus::bad_name);
  const std::string file = on_disk(name);
  if (file.empty()) return refused(SaveFileStatus::bad_name);
  if (own_ && dir_.empty())
    if (const std::error_code error = os::make_private_temp_folder(dir_))
      return refused(SaveFileStatus::unwritable, error);
  SaveFileResult written = write_save_file(dir_, file, bytes);
  if (written.ok()) written_.emplace(name);
  return written;
}

SaveFileResult SaveFolder::read(const RunPosition& at, std::string_view name) {
  if (!plain_file_name(name)) return refused(SaveFileStatus::bad_name);
  SaveFileResult read = every_load_ ? recorded_result(at, name) : read_disk(at, name);
  if (!recorder_) return read;
  if (read.ok())
    recorder_->save_loaded(at, name, read.bytes);
  else
    recorder_->save_not_loaded(at, name, read.status);
  return read;
}

SaveFileResult SaveFolder::read_disk(const RunPosition& at, std::string_view name) {
  if (const RecordedLoad* load = take_recorded(at, name)) write(name, load->bytes);
  const std::string file = on_disk(name);
  if (file.empty()) return refused(SaveFileStatus::bad_name);
  if (!written_.contains(name) && !unwritten_from_.empty())
    return read_save_file(unwritten_from_, file);
  if (dir_.empty()) return refused(SaveFileStatus::missing);  // the run's own, not made yet
  return read_save_file(dir_, file);
}

SaveFileResult SaveFolder::recorded_result(const RunPosition& at, std::string_view name) {
  const RecordedLoad* load = take_recorded(at, name);
  // No load of that name there: the replay has gone otherwise than its recording, which
  // its end will tell.
  if (!load) return refused(SaveFileStatus::missing);
  if (load->status == SaveFileStatus::ok) return {SaveFileStatus::ok, {}, load->bytes};
  const std::error_code why = load->status == SaveFileStatus::unreadable
                                  ? std::make_error_code(std::errc::permission_denied)
                                  : std::error_code();
  return refused(load->status, why);
}

// The recorded load of `name` at this key read, taken so that it serves once; format 2
// noted a file under the name its system gave it.
const RecordedLoad* SaveFolder::take_recorded(const RunPosition& at, std::string_view name) {
  const std::uint64_t read = at.next_read();
  while (next_load_ < loads_.size() && loads_[next_load_].read < read) ++next_load_;
  for (std::size_t i = next_load_; i < loads_.size() && loads_[i].read == read; ++i) {
    if (loads_[i].name != name && (every_load_ || loads_[i].name != on_disk(name))) continue;
    next_load_ = i + 1;
    return &loads_[i];
  }
  return nullptr;
}

std::string prepare_saves(SaveFolder& saves, const KeyScript* recording, KeyRecorder* recorder,
                          bool dir_given) {
  if (recording && !dir_given) saves.use_own_folder();
  saves.record_into(recorder);
  if (recording) saves.replay(recording->loads, recording->format >= kFirstFormatWithEveryLoad);
  const bool holds_its_loads = recording && recording->format >= kFirstFormatWithLoads;
  if (!dir_given && !holds_its_loads) saves.read_unwritten_from(default_save_dir());
  if (!recording || dir_given) return {};
  const std::string passed_over = os::passed_over_temp_folder();
  if (passed_over.empty()) return {};
  return "TMPDIR " + quoted_path(passed_over) +
         " is no folder the replay can save in: its saves go to the system's temporary folder";
}

void SaveFolder::remove_own_folder() {
  if (!own_ || dir_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

}  // namespace kv

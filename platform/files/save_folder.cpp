#include "platform/files/save_folder.h"

#include <system_error>
#include <utility>

#include "platform/files/file_system.h"
#include "platform/files/save_location.h"
#include "platform/replay/key_recorder.h"

namespace kv {

namespace {

// The first recordings that note the save files their game loaded.
constexpr int kFirstFormatWithLoads = 2;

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

void SaveFolder::replay(std::vector<RecordedLoad> loads) {
  loads_ = std::move(loads);
  next_load_ = 0;
}

SaveFileResult SaveFolder::write(std::string_view name, std::string_view bytes) {
  if (!plain_file_name(name)) return {SaveFileStatus::bad_name, {}, {}};
  if (own_ && dir_.empty())
    if (const std::error_code error = os::make_private_temp_folder(dir_))
      return {SaveFileStatus::unwritable, error, {}};
  SaveFileResult written = write_save_file(dir_, name, bytes);
  if (written.ok()) written_.emplace(name);
  return written;
}

SaveFileResult SaveFolder::read(const RunPosition& at, std::string_view name) {
  if (!plain_file_name(name)) return {SaveFileStatus::bad_name, {}, {}};
  place_recorded(at, name);
  const bool written = written_.contains(name);
  SaveFileResult read;
  if (!written && !unwritten_from_.empty())
    read = read_save_file(unwritten_from_, name);
  else if (!dir_.empty())
    read = read_save_file(dir_, name);
  else
    read.status = SaveFileStatus::missing;  // the run's own folder, not made yet
  if (read.ok() && !written && recorder_) recorder_->save_loaded(at, name, read.bytes);
  return read;
}

void SaveFolder::place_recorded(const RunPosition& at, std::string_view name) {
  const std::uint64_t read = at.next_read();
  while (next_load_ < loads_.size() && loads_[next_load_].read < read) ++next_load_;
  for (std::size_t i = next_load_; i < loads_.size() && loads_[i].read == read; ++i) {
    if (loads_[i].name != name) continue;
    write(name, loads_[i].bytes);
    next_load_ = i + 1;
    return;
  }
}

void prepare_saves(SaveFolder& saves, const KeyScript* recording, KeyRecorder* recorder,
                   bool dir_given) {
  if (recording && !dir_given) saves.use_own_folder();
  saves.record_into(recorder);
  if (recording) saves.replay(recording->loads);
  const bool holds_its_loads = recording && recording->format >= kFirstFormatWithLoads;
  if (!dir_given && !holds_its_loads) saves.read_unwritten_from(default_save_dir());
}

void SaveFolder::remove_own_folder() {
  if (!own_ || dir_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

}  // namespace kv

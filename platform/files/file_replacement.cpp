#include "platform/files/file_replacement.h"

#include <charconv>
#include <cstdio>
#include <mutex>
#include <random>
#include <set>

#include "platform/files/file_type_words.h"
#include "platform/files/utf8_path.h"

namespace kv {

namespace {

// Names tried before a write gives up: each has a random part no other user of a shared
// folder can guess, so one taken is a rare accident, and a few taken in a row are a
// folder someone fills on purpose.
constexpr int kTemporaryNames = 8;
// The longest name a folder takes on the systems the game runs on, in bytes.
constexpr std::size_t kLongestName = 255;
// ".tmp", a process number of up to 20 digits, "-", 16 hex digits.
constexpr std::size_t kSuffixLength = 4 + 20 + 1 + 16;

// An FNV-1a hash of the name, in 16 hex digits.
std::string name_hash(std::string_view name) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// What every temporary name of a target starts with: ".NAME.tmp"; a name too long to
// take the suffix keeps what fits of its start and a hash of the whole name.
std::string temporary_prefix(std::string_view target_name) {
  if (1 + target_name.size() + kSuffixLength <= kLongestName)
    return "." + std::string(target_name) + ".tmp";
  std::size_t keep = kLongestName - kSuffixLength - 1 - 1 - 16;
  // Not in the middle of a UTF-8 character.
  while (keep > 0 && (static_cast<unsigned char>(target_name[keep]) & 0xC0) == 0x80) --keep;
  return "." + std::string(target_name.substr(0, keep)) + "~" + name_hash(target_name) + ".tmp";
}

std::string random_part() {
  static std::mutex mutex;
  static std::random_device device;
  const std::lock_guard<std::mutex> lock(mutex);
  const std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(bits));
  return buf;
}

// A name beside `target` that no other writer uses: ".NAME.tmpPROCESS-RANDOM".
std::filesystem::path temporary_beside(const std::filesystem::path& target) {
  return target.parent_path() / utf8_path(temporary_prefix(utf8_text(target.filename())) +
                                          std::to_string(os::process_id()) + "-" + random_part());
}

// The temporary files this process is writing now, by their names (the random part
// makes each its own): the clearing of leftovers, by one writer of a name, never takes
// another's file in progress (a recording's among a save's of the same name).
class WritesInProgress {
 public:
  void add(const std::filesystem::path& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    names_.insert(utf8_text(path.filename()));
  }
  void remove(const std::filesystem::path& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    names_.erase(utf8_text(path.filename()));
  }
  bool holds(const std::string& name) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return names_.contains(name);
  }

 private:
  std::mutex mutex_;
  std::set<std::string, std::less<>> names_;
};

WritesInProgress& in_progress() {
  static WritesInProgress writes;
  return writes;
}

// What stands at `path` itself, a link counted as a link.
os::FileType found_at(const std::filesystem::path& path) {
  return os::file_type(path, os::Links::refused);
}

bool replaceable(os::FileType type) {
  return type == os::FileType::missing || type == os::FileType::regular;
}

bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool all_hex_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

bool temporary_of(std::string_view name, std::string_view target_name, std::uint64_t& process) {
  const std::string prefix = temporary_prefix(target_name);
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || !all_digits(name.substr(0, dash)) ||
      !all_hex_digits(name.substr(dash + 1)))
    return false;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + dash, process);
  return ec == std::errc{} && end == name.data() + dash;
}

FileReplacement::FileReplacement(const std::filesystem::path& path, WriteRules rules)
    : target_(path), rules_(rules) {
  if (rules_.make_folders && target_.has_parent_path())
    if (const std::error_code error = os::make_private_folders(target_.parent_path())) {
      fail(error);
      return;
    }
  const os::FileType type = found_at(target_);
  if (!replaceable(type)) {
    refused_ = type;
    return;
  }
  const bool exists = type != os::FileType::missing;
  if (exists)
    if (const std::error_code error = os::check_write_access(target_)) {
      fail(error);
      return;
    }
  for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
    const std::filesystem::path temporary = temporary_beside(target_);
    const std::error_code error = file_.create_new(temporary, rules_.access);
    if (error == std::errc::file_exists) continue;
    if (error) {
      fail(error);
      return;
    }
    temporary_ = temporary;
    in_progress().add(temporary_);
    if (exists && rules_.access == os::FileAccess::shared) file_.copy_permissions_from(target_);
    return;
  }
  fail(std::make_error_code(std::errc::file_exists));
}

FileReplacement::~FileReplacement() {
  discard();
}

bool FileReplacement::write(std::string_view bytes) {
  if (!file_.is_open()) return false;
  if (const std::error_code error = file_.write(bytes)) {
    fail(error);
    discard();
    return false;
  }
  return true;
}

std::string FileReplacement::commit() {
  if (!file_.is_open()) return error().empty() ? "already written" : error();
  if (const std::error_code closed = file_.close(true)) {
    fail(closed);
    discard();
    return error();
  }
  if (const std::error_code renamed = os::rename_over(temporary_, target_)) {
    fail(renamed);
    discard();
    return error();
  }
  in_progress().remove(temporary_);
  temporary_.clear();
  if (rules_.clear_leftovers) clear_leftovers();
  if (rules_.flush_folder) {
    const std::filesystem::path folder =
        target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
    if (const std::error_code flushed = os::flush_folder(folder)) {
      fail(flushed);
      return error();
    }
  }
  return {};
}

std::string FileReplacement::error() const {
  if (refused_ != os::FileType::regular) return not_regular_words(refused_);
  return failure_ ? failure_.message() : std::string();
}

void FileReplacement::fail(std::error_code error) {
  if (!failure_) failure_ = error;
}

void FileReplacement::discard() {
  if (file_.is_open()) (void)file_.close(false);
  if (!temporary_.empty()) {
    os::remove_file(temporary_);
    in_progress().remove(temporary_);
  }
  temporary_.clear();
}

// What writers of this name killed half-way left behind. A file of a process still
// running is its write in progress and stays; of this process's own, those of writes
// still going stay, the rest (a killed process's that had this number) go.
void FileReplacement::clear_leftovers() const {
  const std::filesystem::path folder =
      target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
  const std::string name = utf8_text(target_.filename());
  const std::uint64_t self = os::process_id();
  for (const std::string& entry : os::folder_names(folder)) {
    std::uint64_t process = 0;
    if (!temporary_of(entry, name, process)) continue;
    if (process == self ? !in_progress().holds(entry) : !os::process_running(process))
      os::remove_file(folder / utf8_path(entry));
  }
}

std::string write_whole_file(const std::filesystem::path& path, std::string_view bytes,
                             WriteRules rules) {
  FileReplacement file(path, rules);
  if (!file.write(bytes)) return file.error();
  return file.commit();
}

std::string check_writable(const std::filesystem::path& path) {
  const os::FileType type = found_at(path);
  if (!replaceable(type)) return not_regular_words(type);
  if (type == os::FileType::regular)
    if (const std::error_code error = os::check_write_access(path)) return error.message();
  const std::filesystem::path probe = temporary_beside(path);
  os::OutputFile file;
  if (const std::error_code error = file.create_new(probe, os::FileAccess::private_file))
    return error.message();
  (void)file.close(false);
  os::remove_file(probe);
  return {};
}

}  // namespace kv

#include "platform/files/file_replacement.h"

#include <atomic>
#include <charconv>

#include "platform/files/file_type_words.h"
#include "platform/files/utf8_path.h"

namespace kv {

namespace {

// Names tried before a write gives up: each one taken was left by a writer that had
// this process's number before.
constexpr int kTemporaryNames = 100;

std::string temporary_prefix(std::string_view target_name) {
  return "." + std::string(target_name) + ".tmp";
}

// A name beside `target` that no other writer uses: ".NAME.tmpPROCESS-N".
std::filesystem::path temporary_beside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  return target.parent_path() /
         utf8_path(temporary_prefix(utf8_text(target.filename())) +
                   std::to_string(os::process_id()) + "-" + std::to_string(++counter));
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

}  // namespace

bool temporary_of(std::string_view name, std::string_view target_name, std::uint64_t& process) {
  const std::string prefix = temporary_prefix(target_name);
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || !all_digits(name.substr(0, dash)) ||
      !all_digits(name.substr(dash + 1)))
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
  if (!temporary_.empty()) os::remove_file(temporary_);
  temporary_.clear();
}

// What writers of this name killed half-way left behind. A file of a process still
// running is its write in progress and stays; this process's own are done with.
void FileReplacement::clear_leftovers() const {
  const std::filesystem::path folder =
      target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
  const std::string name = utf8_text(target_.filename());
  const std::uint64_t self = os::process_id();
  for (const std::string& entry : os::folder_names(folder)) {
    std::uint64_t process = 0;
    if (temporary_of(entry, name, process) && (process == self || !os::process_running(process)))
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

/*
 * Checks a save's name, leaves the disk work to FileReplacement or read_file, and turns what they
 * report into a SaveFileResult. Both directions refuse a name that fails plain_file_name before
 * they build a path from it. A system failure keeps its error code, and not_a_file keeps the type
 * that was found.
 */
#include "platform/files/save_files.h"

#include "platform/files/file_reader.h"
#include "platform/files/file_replacement.h"
#include "platform/files/utf8_path.h"

namespace kv {

namespace {

constexpr WriteRules kSaveRules{.access = os::FileAccess::private_file,
                                .make_folders = true,
                                .flush_folder = true,
                                .clear_leftovers = true};

}  // namespace

SaveFileResult save_file_failure(SaveFileStatus status, std::error_code error) {
  return {status, error, {}};
}

SaveFileResult not_a_file_result(os::FileType type) {
  SaveFileResult r = save_file_failure(SaveFileStatus::not_a_file);
  r.type = type;
  return r;
}

bool plain_file_name(std::string_view name) {
  // The length 2 is spelled out because the literal holds a zero byte: taken as a C string it
  // would end after "/", and names with a zero inside would pass.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

SaveFileResult write_save_file(const std::filesystem::path& dir, std::string_view name,
                               std::string_view bytes) {
  if (!plain_file_name(name)) return save_file_failure(SaveFileStatus::bad_name);
  FileReplacement file(dir / utf8_path(name), kSaveRules);
  // An empty answer from commit is success. A failed write skips the commit.
  if (file.write(bytes) && file.commit().empty()) return {};
  // A type other than regular explains the failure by what sits at the name; otherwise the
  // system's error does.
  if (file.refused() != os::FileType::regular) return not_a_file_result(file.refused());
  return save_file_failure(SaveFileStatus::unwritable, file.failure());
}

SaveFileResult read_save_file(const std::filesystem::path& dir, std::string_view name) {
  if (!plain_file_name(name)) return save_file_failure(SaveFileStatus::bad_name);
  FileRead read = read_file(dir / utf8_path(name), kSaveFileLimit, os::Links::refused);
  switch (read.status) {
    case FileRead::Status::ok:
      return {SaveFileStatus::ok, {}, std::move(read.bytes)};
    case FileRead::Status::missing:
      return save_file_failure(SaveFileStatus::missing);
    case FileRead::Status::not_a_file:
      return not_a_file_result(read.type);
    case FileRead::Status::too_long:
      return save_file_failure(SaveFileStatus::too_long);
    case FileRead::Status::unreadable:
      // Handled below the switch, since this result also carries the error.
      break;
  }
  return save_file_failure(SaveFileStatus::unreadable, read.error);
}

}  // namespace kv

#include <windows.h>

#include <atomic>
#include <string>

#include "platform/files/file_system.h"
#include "platform/files/known_folder.h"

namespace kv::os {

namespace {

// Windows' error as the same portable code Linux gives, where there is one, so the
// player reads the same words; the system's own code otherwise.
std::error_code error_from(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::make_error_code(std::errc::file_exists);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return std::make_error_code(std::errc::permission_denied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_DIRECTORY:
      return std::make_error_code(std::errc::not_a_directory);
    default:
      return {static_cast<int>(code), std::system_category()};
  }
}

std::error_code last_error() {
  return error_from(GetLastError());
}

// Whether a folder on the way to `path` is a file.
bool runs_through_file(const std::filesystem::path& path) {
  for (std::filesystem::path at = path.parent_path(); at.has_relative_path();
       at = at.parent_path()) {
    const DWORD attributes = GetFileAttributesW(at.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  }
  return false;
}

// The last error of a call on `path`, which Windows calls a missing path where the path
// runs through a file: as Linux says it then, the file is not a folder.
std::error_code last_error_at(const std::filesystem::path& path) {
  const DWORD code = GetLastError();
  if (code == ERROR_PATH_NOT_FOUND && runs_through_file(path))
    return std::make_error_code(std::errc::not_a_directory);
  return error_from(code);
}

// A handle closed when it goes.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  bool ok() const { return h_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE h_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// What an open handle is: a disk file or folder, a pipe, or a device (CON, NUL, COM1).
FileType type_of(HANDLE h) {
  switch (GetFileType(h)) {
    case FILE_TYPE_DISK: {
      BY_HANDLE_FILE_INFORMATION info{};
      if (!GetFileInformationByHandle(h, &info)) return FileType::other;
      return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileType::folder
                                                                : FileType::regular;
    }
    case FILE_TYPE_PIPE:
      return FileType::fifo;
    case FILE_TYPE_CHAR:
      return FileType::device;
    default:
      return FileType::other;
  }
}

// A symbolic link, a junction or any other reparse point at the name itself, told by
// its attributes alone.
bool reparse_point_at(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool reparse_point(HANDLE h) {
  BY_HANDLE_FILE_INFORMATION info{};
  return GetFileInformationByHandle(h, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The flags that open the name itself rather than what a link there points at.
DWORD link_flags(Links links) {
  return links == Links::refused ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
}

}  // namespace

BoundedRead read_regular_file(const std::filesystem::path& path, std::size_t limit, Links links) {
  BoundedRead out;
  if (links == Links::refused && reparse_point_at(path)) {
    out.type = FileType::link;
    return out;
  }
  const Handle file(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | link_flags(links), nullptr));
  if (!file.ok()) {
    out.error = last_error_at(path);
    return out;
  }
  out.type =
      links == Links::refused && reparse_point(file.get()) ? FileType::link : type_of(file.get());
  if (out.type != FileType::regular) return out;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.get(), &size) && static_cast<std::uintmax_t>(size.QuadPart) > limit) {
    out.too_long = true;
    return out;
  }
  char buffer[65536];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr)) {
      out.error = last_error();
      out.bytes.clear();
      return out;
    }
    if (n == 0) return out;
    // The file may have grown since it was measured.
    if (out.bytes.size() + n > limit) {
      out.too_long = true;
      out.bytes.clear();
      return out;
    }
    out.bytes.append(buffer, n);
  }
}

OutputFile::~OutputFile() {
  if (is_open()) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

// The folder of the game's files is the user's own (%APPDATA%), so a new file is as
// private as the folder makes it in either case. A link already there is taken for
// the name being taken, never followed.
std::error_code OutputFile::create_new(const std::filesystem::path& path, FileAccess) {
  const HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL | link_flags(Links::refused), nullptr);
  if (h == INVALID_HANDLE_VALUE) return last_error_at(path);
  handle_ = reinterpret_cast<std::intptr_t>(h);
  return {};
}

// Windows files carry no permission bits worth copying: the folder's rights apply.
void OutputFile::copy_permissions_from(const std::filesystem::path&) {}

std::error_code OutputFile::write(std::string_view bytes) {
  const auto h = reinterpret_cast<HANDLE>(handle_);
  while (!bytes.empty()) {
    constexpr std::size_t kLargestWrite = 1 << 30;
    DWORD n = 0;
    if (!WriteFile(h, bytes.data(), static_cast<DWORD>(std::min(bytes.size(), kLargestWrite)), &n,
                   nullptr))
      return last_error();
    if (n == 0) return std::make_error_code(std::errc::no_space_on_device);
    bytes.remove_prefix(n);
  }
  return {};
}

std::error_code OutputFile::close(bool durable) {
  const auto h = reinterpret_cast<HANDLE>(handle_);
  handle_ = -1;
  std::error_code error;
  if (durable && GetFileType(h) == FILE_TYPE_DISK && !FlushFileBuffers(h)) error = last_error();
  if (!CloseHandle(h) && !error) error = last_error();
  return error;
}

FileType file_type(const std::filesystem::path& path, Links links) {
  if (links == Links::refused && reparse_point_at(path)) return FileType::link;
  const Handle h(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS | link_flags(links), nullptr));
  if (!h.ok()) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FileType::missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FileType::folder : FileType::other;
  }
  if (links == Links::refused && reparse_point(h.get())) return FileType::link;
  return type_of(h.get());
}

std::optional<FileIdentity> file_identity(const std::filesystem::path& path) {
  const Handle h(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!h.ok() || !GetFileInformationByHandle(h.get(), &info)) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber,
                      (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::error_code check_write_access(const std::filesystem::path& path) {
  const Handle h(CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!h.ok()) return last_error();
  return {};
}

std::error_code make_private_folders(const std::filesystem::path& dir) {
  std::filesystem::path at;
  for (const std::filesystem::path& part : dir) {
    at /= part;
    if (!at.has_relative_path()) continue;  // the drive or the root
    if (CreateDirectoryW(at.c_str(), nullptr)) continue;
    const std::error_code error = last_error_at(at);
    const FileType type = file_type(at);
    // Something else of that name: not a folder, as Linux says.
    if (type != FileType::missing && type != FileType::folder)
      return std::make_error_code(std::errc::not_a_directory);
    if (type != FileType::folder) return error;
  }
  return {};
}

// Windows' temporary folder is the system's own choice, never passed over.
std::string passed_over_temp_folder() {
  return {};
}

std::error_code make_private_temp_folder(std::filesystem::path& made) {
  wchar_t base[MAX_PATH + 1];
  const DWORD n = GetTempPathW(MAX_PATH + 1, base);
  if (n == 0 || n > MAX_PATH) return last_error();
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder =
        std::filesystem::path(base) /
        (std::string(kRunFolderPrefix) + std::to_string(GetCurrentProcessId()) + "-" +
         std::to_string(GetTickCount64()) + "-" + std::to_string(counter++));
    if (CreateDirectoryW(folder.c_str(), nullptr)) {
      made = folder;
      return {};
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) return last_error();
  }
  return std::make_error_code(std::errc::file_exists);
}

// The temporary folder is the user's own: a folder there that is no reparse point is.
bool own_folder(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The replacement reaches the disk before the call returns.
std::error_code rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return last_error();
  return {};
}

// A folder's entries reach the disk with the write-through move; there is nothing to
// flush on its own.
std::error_code flush_folder(const std::filesystem::path&) {
  return {};
}

void remove_file(const std::filesystem::path& path) {
  DeleteFileW(path.c_str());
}

std::vector<std::string> folder_names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  const HANDLE listing = FindFirstFileW((dir / L"*").c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(utf8_from_wide(found.cFileName));
  } while (FindNextFileW(listing, &found));
  FindClose(listing);
  return names;
}

std::uint64_t process_id() {
  return GetCurrentProcessId();
}

bool process_running(std::uint64_t id) {
  if (id == 0 || id > 0xFFFFFFFFu) return false;
  const HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
  if (!p) return GetLastError() == ERROR_ACCESS_DENIED;  // there, but another user's
  DWORD code = 0;
  const bool running = GetExitCodeProcess(p, &code) && code == STILL_ACTIVE;
  CloseHandle(p);
  return running;
}

}  // namespace kv::os

#include "platform/save_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kv {

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
// Temporary names tried before a write gives up (each one taken means another
// writer, or a crashed one, holds it).
constexpr int kTemporaryNames = 100;

// A file descriptor closed when it goes.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting what close reports (a late write error shows here).
  int close() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

bool plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

SaveFileResult failed(SaveFileStatus status, int error = 0) {
  return {status, error, {}};
}

// Creates the folder and any missing parent, each with mode 0700.
int make_folders(const std::filesystem::path& dir) {
  std::filesystem::path at;
  for (const std::filesystem::path& part : dir) {
    at /= part;
    if (::mkdir(at.c_str(), kFolderMode) == 0 || errno == EEXIST) continue;
    // The browser's file system refuses to make "/" with EINVAL rather than EEXIST.
    const int error = errno;
    struct stat st {};
    if (::stat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return error;
  }
  return 0;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {  // nothing taken: the disk is full
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes the temporary file completely and durably: 0, or the errno that stopped it.
int write_temporary(int folder, const std::string& temporary, std::string_view bytes) {
  Fd file(::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                   kFileMode));
  if (file.get() < 0) return errno;
  if (!write_all(file.get(), bytes) || ::fsync(file.get()) != 0 || file.close() != 0) {
    return errno;
  }
  return 0;
}

std::string temporary_prefix(std::string_view name) {
  return "." + std::string(name) + ".tmp";
}

// Temporary files of this name that a save killed half-way left behind.
void remove_leftovers(int folder, std::string_view name) {
  const int listing = ::dup(folder);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (!dir) {
    ::close(listing);
    return;
  }
  const std::string prefix = temporary_prefix(name);
  while (const dirent* entry = ::readdir(dir)) {
    if (std::string_view(entry->d_name).starts_with(prefix)) ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace

SaveFileResult write_save_file(const std::filesystem::path& dir, std::string_view name,
                               std::string_view bytes) {
  if (!plain_name(name)) return failed(SaveFileStatus::bad_name);
  if (const int error = make_folders(dir)) return failed(SaveFileStatus::unwritable, error);
  Fd folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return failed(SaveFileStatus::unwritable, errno);

  const std::string target(name);
  for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
    const std::string temporary =
        temporary_prefix(target) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    if (const int error = write_temporary(folder.get(), temporary, bytes)) {
      if (error == EEXIST) continue;
      ::unlinkat(folder.get(), temporary.c_str(), 0);
      return failed(SaveFileStatus::unwritable, error);
    }
    if (::renameat(folder.get(), temporary.c_str(), folder.get(), target.c_str()) != 0) {
      const int error = errno;
      ::unlinkat(folder.get(), temporary.c_str(), 0);
      return failed(SaveFileStatus::unwritable, error);
    }
    remove_leftovers(folder.get(), target);
    // The rename itself reaches the disk only with the folder.
    if (::fsync(folder.get()) != 0) return failed(SaveFileStatus::unwritable, errno);
    return {};
  }
  return failed(SaveFileStatus::unwritable, EEXIST);
}

SaveFileResult read_save_file(const std::filesystem::path& dir, std::string_view name,
                              std::size_t limit) {
  if (!plain_name(name)) return failed(SaveFileStatus::bad_name);
  const std::filesystem::path path = dir / name;
  // Non-blocking, so that a pipe under the name cannot hold the game up.
  Fd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return failed(SaveFileStatus::missing);
    return failed(SaveFileStatus::unreadable, errno);
  }
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return failed(SaveFileStatus::unreadable, errno);
  if (!S_ISREG(st.st_mode)) return failed(SaveFileStatus::not_a_file);
  if (static_cast<std::size_t>(st.st_size) > limit) return failed(SaveFileStatus::too_long);

  SaveFileResult out;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failed(SaveFileStatus::unreadable, errno);
    if (n == 0) break;
    out.bytes.append(buffer, static_cast<std::size_t>(n));
    // The file may have grown since it was measured.
    if (out.bytes.size() > limit) return failed(SaveFileStatus::too_long);
  }
  return out;
}

}  // namespace kv

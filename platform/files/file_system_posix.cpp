/*
 * Carries out the kv::os file calls on POSIX systems and reports failures as errno in a
 * std::error_code. Reading checks the type by name, opens without waiting, then checks the type
 * again on the open descriptor, so the bytes come from the very file that was judged. Writing goes
 * through OutputFile, which holds one descriptor from create_new through write to close;
 * rename_over can then put the closed file in place, and flush_folder makes that rename last.
 */
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/file_system.h"

namespace kv::os {

namespace {

constexpr mode_t kPrivateFolder = 0700;

// Must be called right after the failure, before another call can change errno.
std::error_code last_error() {
  return {errno, std::generic_category()};
}

// Links have no case here: stat and fstat never report one, and file_type tests for it first. A
// socket comes out as `other`.
FileType type_of(mode_t mode) {
  if (S_ISREG(mode)) return FileType::regular;
  if (S_ISDIR(mode)) return FileType::folder;
  if (S_ISFIFO(mode)) return FileType::fifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileType::device;
  return FileType::other;
}

// A descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

BoundedRead read_regular_file(const std::filesystem::path& path, std::size_t limit, Links links) {
  BoundedRead out;
  // Anything but a regular file is told by its name alone, never opened.
  out.type = file_type(path, links);
  // A missing name still goes on to the open, so that the system's own reason ends up in `error`.
  if (out.type != FileType::regular && out.type != FileType::missing) return out;
  // Non-blocking and no-follow as well, for what is put there from now on: a FIFO
  // without a writer or a terminal cannot hold the game up.
  const int no_follow = links == Links::refused ? O_NOFOLLOW : 0;
  const Descriptor file(
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | no_follow));
  if (file.get() < 0) {
    // O_NOFOLLOW makes a link at the name fail with ELOOP. Where links are followed, ELOOP means a
    // loop of links and stays an error.
    const bool link_put_there = errno == ELOOP && no_follow;
    if (!link_put_there) out.error = last_error();
    out.type = link_put_there ? FileType::link : FileType::missing;
    return out;
  }
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) {
    out.error = last_error();
    return out;
  }
  out.type = type_of(st.st_mode);
  if (out.type != FileType::regular) return out;
  // The limit itself is allowed: with a limit of 10, a file of 10 bytes is read and one of 11 is
  // too long.
  if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    out.too_long = true;
    return out;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.error = last_error();
      out.bytes.clear();
      return out;
    }
    if (n == 0) return out;
    // The file may have grown since it was measured.
    if (out.bytes.size() + static_cast<std::size_t>(n) > limit) {
      out.too_long = true;
      out.bytes.clear();
      return out;
    }
    out.bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

OutputFile::~OutputFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

std::error_code OutputFile::create_new(const std::filesystem::path& path, FileAccess access) {
  // The creation mask still takes bits away: 0666 under a mask of 022 gives 0644.
  const mode_t mode = access == FileAccess::private_file ? 0600 : 0666;
  // With O_CREAT, O_EXCL checks for the name and creates it in one step, so two writers can't both
  // get it.
  const int fd =
      ::open(path.c_str(),
             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, mode);
  if (fd < 0) return last_error();
  handle_ = fd;
  return {};
}

void OutputFile::copy_permissions_from(const std::filesystem::path& model) {
  struct stat st {};
  // fchmod is not subject to the creation mask, so the model's bits arrive whole; 07777 drops the
  // file type from the mode.
  if (handle_ >= 0 && ::lstat(model.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    (void)::fchmod(static_cast<int>(handle_), st.st_mode & 07777);
}

std::error_code OutputFile::write(std::string_view bytes) {
  // A write may take only a part: if 4096 of 10000 bytes go, the next turn offers the other 5904.
  while (!bytes.empty()) {
    const ssize_t n = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return last_error();
    // Without this, a write that takes nothing would repeat forever.
    if (n == 0) return std::make_error_code(std::errc::no_space_on_device);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

std::error_code OutputFile::close(bool durable) {
  const int fd = static_cast<int>(handle_);
  // Given up first, so the destructor can't close a number that may by then belong to another
  // file.
  handle_ = -1;
  std::error_code error;
  // A failed flush still goes on to the close, and its error is the one returned.
  if (durable && ::fsync(fd) != 0) error = last_error();
  // A late write error shows at the close.
  if (::close(fd) != 0 && !error) error = last_error();
  return error;
}

FileType file_type(const std::filesystem::path& path, Links links) {
  struct stat st {};
  const int r = links == Links::followed ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  // Any failure counts as missing, also a followed link that points nowhere.
  if (r != 0) return FileType::missing;
  if (S_ISLNK(st.st_mode)) return FileType::link;
  return type_of(st.st_mode);
}

std::optional<FileIdentity> file_identity(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  // File numbers are unique only within one device, so both are needed.
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::error_code check_write_access(const std::filesystem::path& path) {
  if (::access(path.c_str(), W_OK) != 0) return last_error();
  return {};
}

std::error_code make_private_folders(const std::filesystem::path& dir) {
  std::filesystem::path at;
  // For "/a/b" this tries "/", "/a" and "/a/b" in turn, each parent before its child.
  for (const std::filesystem::path& part : dir) {
    at /= part;
    if (::mkdir(at.c_str(), kPrivateFolder) == 0 || errno == EEXIST) continue;
    // The browser's file system refuses to make "/" with EINVAL rather than EEXIST.
    const std::error_code error = last_error();
    if (file_type(at) != FileType::folder) return error;
  }
  return {};
}

std::string passed_over_temp_folder() {
  const char* base = std::getenv("TMPDIR");
  if (!base || !*base) return {};
  // A relative path counts as unusable; making an entry in a folder takes both write and search
  // permission.
  const bool usable =
      *base == '/' && file_type(base) == FileType::folder && ::access(base, W_OK | X_OK) == 0;
  return usable ? std::string() : std::string(base);
}

// In TMPDIR unless it is passed over, else in /tmp.
std::error_code make_private_temp_folder(std::filesystem::path& made) {
  const char* base = std::getenv("TMPDIR");
  std::vector<std::string> bases;
  if (base && *base && passed_over_temp_folder().empty()) bases.emplace_back(base);
  bases.emplace_back("/tmp");
  std::error_code error;
  for (const std::string& at : bases) {
    std::string pattern =
        at + "/" + std::string(kRunFolderPrefix) + std::to_string(::getpid()) + "-XXXXXX";
    // mkdtemp replaces the X's in `pattern` itself and creates the folder for its owner alone.
    if (::mkdtemp(pattern.data()) != nullptr) {
      made = pattern;
      return {};
    }
    // The first reason is kept, so a failure in TMPDIR is not hidden by a later one in /tmp.
    if (!error) error = last_error();
  }
  return error;
}

bool own_folder(const std::filesystem::path& path) {
  struct stat st {};
  // lstat keeps a link to a folder from passing as the folder.
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

std::error_code rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return last_error();
  return {};
}

std::error_code flush_folder(const std::filesystem::path& dir) {
  const Descriptor folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return last_error();
  if (::fsync(folder.get()) != 0) return last_error();
  return {};
}

void remove_file(const std::filesystem::path& path) {
  ::unlink(path.c_str());
}

std::vector<std::string> folder_names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(dir.c_str());
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing)) {
    // This view points into the entry, which the next readdir may overwrite, so `names` takes a
    // copy.
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(listing);
  return names;
}

std::uint64_t process_id() {
  return static_cast<std::uint64_t>(::getpid());
}

bool process_running(std::uint64_t id) {
  // kill takes 0 and negative numbers for process groups, so only positive numbers that fit may
  // reach it.
  if (id == 0 || id > static_cast<std::uint64_t>(INT32_MAX)) return false;
  // No signal is sent; EPERM means the process is there but another user's.
  return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

}  // namespace kv::os

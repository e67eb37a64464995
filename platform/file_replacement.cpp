/*
 * Replaces a file by filling a temporary neighbour and renaming it over the target, or writes
 * straight to the target where a rename would not do. The constructor picks the route, and an
 * empty temporary_ marks the direct one from then on. After any number of write() calls, commit()
 * syncs, closes and renames in that order. An open fd_ means the work is still pending.
 */
#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace kv {

namespace {

// A symbolic link, or a file that is neither regular nor a directory: written as it
// stands.
bool written_directly(const std::filesystem::path& path, const struct stat* st) {
  struct stat link {};
  // stat() follows links, so only lstat() can show that the name itself is one.
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return true;
  return st != nullptr && !S_ISREG(st->st_mode) && !S_ISDIR(st->st_mode);
}

// A name beside `target` that no other file has: ".NAME.PID-N.part".
std::filesystem::path temporary_beside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  return target.parent_path() / ("." + target.filename().string() + "." + std::to_string(getpid()) +
                                 "-" + std::to_string(++counter) + ".part");
}

}  // namespace

FileReplacement::FileReplacement(const std::filesystem::path& path) : target_(path) {
  struct stat st {};
  const bool exists = ::stat(target_.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    error_ = std::strerror(EISDIR);
    return;
  }
  if (written_directly(target_, exists ? &st : nullptr)) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) fail();
    return;
  }
  // A rename needs write permission on the folder, not on the file, so a read-only target would
  // otherwise be replaced.
  if (exists && ::access(target_.c_str(), W_OK) != 0) {
    fail();
    return;
  }
  temporary_ = temporary_beside(target_);
  fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    temporary_.clear();
    fail();
    return;
  }
  // open() cut the mode by the umask; fchmod() sets the bits exactly.
  if (exists) (void)::fchmod(fd_, st.st_mode & 07777);  // the replaced file's permissions
}

FileReplacement::~FileReplacement() {
  discard();
}

bool FileReplacement::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // errno has to be noted before discard(), whose close and unlink may overwrite it.
      fail();
      discard();
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string FileReplacement::commit() {
  if (fd_ < 0) return error_.empty() ? "already written" : error_;
  if (!temporary_.empty() && ::fsync(fd_) != 0) {
    fail();
    discard();
    return error_;
  }
  const int closed = ::close(fd_);
  // Cleared even when close() failed, so that discard() does not close the same number twice.
  fd_ = -1;
  if (closed != 0) {
    fail();
    discard();
    return error_;
  }
  if (!temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    fail();
    discard();
    return error_;
  }
  // With no name left, the destructor has nothing to unlink.
  temporary_.clear();
  return {};
}

void FileReplacement::fail() {
  if (error_.empty()) error_ = std::strerror(errno);
}

void FileReplacement::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

std::string write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
  FileReplacement file(path);
  if (!file.write(bytes)) return file.error();
  return file.commit();
}

std::string check_writable(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
    if (written_directly(path, &st)) return {};
  }
  // Creating a file tests the folder itself, which matters also when the target does not exist
  // yet.
  const std::filesystem::path probe = temporary_beside(path);
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

}  // namespace kv

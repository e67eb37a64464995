/*
 * Reads a file through POSIX calls in chunks of up to 64 KB, applying the size limit to the bytes
 * as they arrive rather than to a size asked beforehand.
 */
#include "platform/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kv {

std::string read_small_file(const std::filesystem::path& path, std::string& out) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::string error;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) error = std::strerror(EISDIR);
  char buf[65536];
  while (error.empty()) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = std::strerror(errno);
    if (n <= 0) break;
    if (out.size() + static_cast<std::size_t>(n) > kLargestSmallFile)
      error = "larger than " + std::to_string(kLargestSmallFile >> 20) + " MB";
    else
      out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // A failure partway drops what was already read, so the caller gets the whole file or nothing.
  if (!error.empty()) out.clear();
  return error;
}

}  // namespace kv

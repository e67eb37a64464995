#include "platform/files/output_clash.h"

#include <filesystem>
#include <optional>

#include "platform/files/file_system.h"
#include "platform/files/utf8_path.h"
#include "platform/replay/quoted_text.h"

namespace kv {

namespace {

// The folder a name is in ("." for a bare name).
std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// One file: the same file where both are there, or the same name in the same folder
// where neither is yet.
bool one_file(const std::string& a, const std::string& b) {
  const std::filesystem::path pa = utf8_path(a);
  const std::filesystem::path pb = utf8_path(b);
  // A folder is written by no output (each refuses it), so it is destroyed by none.
  if (os::file_type(pa) == os::FileType::folder) return false;
  const std::optional<os::FileIdentity> ia = os::file_identity(pa);
  const std::optional<os::FileIdentity> ib = os::file_identity(pb);
  if (ia || ib) return ia == ib;
  if (pa.filename() != pb.filename()) return false;
  const std::optional<os::FileIdentity> fa = os::file_identity(folder_of(pa));
  return fa && fa == os::file_identity(folder_of(pb));
}

}  // namespace

std::string clashing_files(const std::vector<NamedFile>& files) {
  for (std::size_t i = 0; i < files.size(); ++i)
    for (std::size_t j = i + 1; j < files.size(); ++j) {
      const NamedFile& a = files[i];
      const NamedFile& b = files[j];
      if (a.path.empty() || b.path.empty() || !(a.written || b.written)) continue;
      if (one_file(a.path, b.path))
        return a.option + " " + quoted_path(a.path) + " and " + b.option + " " +
               quoted_path(b.path) + " name one file";
    }
  return {};
}

}  // namespace kv

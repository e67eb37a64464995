#include "platform/files/output_clash.h"

#include <filesystem>
#include <system_error>

#include "platform/files/utf8_path.h"
#include "platform/replay/quoted_text.h"

namespace kv {

namespace {

namespace fs = std::filesystem;

// The file a name stands for, its folders' links followed as far as they exist.
fs::path resolved(const std::string& name) {
  std::error_code ignored;
  const fs::path path = fs::absolute(utf8_path(name), ignored);
  const fs::path canonical = fs::weakly_canonical(path, ignored);
  return (canonical.empty() ? path : canonical).lexically_normal();
}

bool one_file(const std::string& a, const std::string& b) {
  // A folder is written by no output (each refuses it), so it is destroyed by none.
  std::error_code ignored;
  if (fs::is_directory(utf8_path(a), ignored)) return false;
  if (resolved(a) == resolved(b)) return true;
  std::error_code error;
  const bool same = fs::equivalent(utf8_path(a), utf8_path(b), error);
  return !error && same;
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

#pragma once

#include <string>
#include <vector>

namespace kv {

// A file a run reads or writes, by the option that names it: "--state", "out.json".
struct NamedFile {
  std::string option;
  std::string path;
  bool written = true;  // false: only read (a recording replayed, a key script)
};

// Whether two names of the run's files are one file, one of them written: the later
// write would destroy the other. "" when none are, else one line naming both:
// `--state "x" and --record "x" name one file`. Names that are one file through a
// link, a folder's "..", or a second name of the same file (a hard link) count too;
// unnamed files (empty paths) and folders (which no output writes) are left out.
std::string clashing_files(const std::vector<NamedFile>& files);

}  // namespace kv

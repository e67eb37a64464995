#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kv::test {

// A fresh folder of its own in the temporary directory, removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The whole of a file as bytes ("" when it cannot be read).
std::string file_bytes(const std::filesystem::path& file);
// Creates or replaces a file with these bytes, making its folder first.
void put_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace kv::test

// Any name typed at the prompt becomes a file name that stays inside the save folder:
// one plain name of at most eight kept characters and ".sav", or none at all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/save_path.h"
#include "platform/cp437.h"
#include "platform/files/save_files.h"
#include "tests/fuzz/fuzz_check.h"

using kv::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const std::string path = kv::save_path_for(typed);
  check(path.starts_with("C:\\") && path.ends_with(".sav"));
  const std::string file = kv::save_file_name(path);
  if (file.empty()) {
    check(path == "C:\\.sav");
    return 0;
  }
  check(kv::plain_file_name(file));
  check(file.ends_with(".sav") && file.find('.') == file.size() - 4);
  const std::string_view stem = std::string_view(file).substr(0, file.size() - 4);
  check(stem.find_first_of(std::string_view("/\\: \0", 5)) == std::string_view::npos);
  for (const char c : stem) check(static_cast<unsigned char>(c) >= 32 && c != 127);
  // At most eight characters of the game's code page, each at most three bytes of UTF-8.
  check(!stem.empty() && stem.size() <= 8 * 3);
  return 0;
}

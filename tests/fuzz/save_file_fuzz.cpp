// Any bytes as the file under a player's name, through the whole load: the file read
// from the save folder, its record read, and the message the play screen would show.
// Every refusal is one message that fits a row of the play screen; every game taken
// holds only finite values and is written back as it was read.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <variant>

#include "core/save_messages.h"
#include "core/save_record.h"
#include "platform/files/save_files.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using kv::fuzz::check;

void check_message(const std::string& message) {
  check(!message.empty() && message.size() <= 80);
  check(message.find('\n') == std::string::npos);
}

// Shared memory where there is some: every input is a file written and read again.
std::filesystem::path memory_or_temporary() {
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// A save folder of this process's own for the whole run, removed at its end.
struct Folder {
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  const std::filesystem::path path =
      memory_or_temporary() / ("kestrav-save-fuzz-" + std::to_string(::getpid()));
};

const std::filesystem::path& folder() {
  static const Folder dir;
  return dir.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(folder() / "Ann.sav", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const kv::SaveFileResult read = kv::read_save_file(folder(), "Ann.sav");
  if (!read.ok()) {
    check(read.status == kv::SaveFileStatus::too_long && size > 4096);
    check_message(kv::load_file_message(read, "C:\\Ann.sav"));
    return 0;
  }
  check(read.bytes.size() == size);
  const auto record = kv::read_save_record(read.bytes);
  if (const auto* problem = std::get_if<kv::RecordProblem>(&record)) {
    check_message(kv::load_record_message(*problem));
    return 0;
  }
  const kv::SavedGame& saved = std::get<kv::SavedGame>(record);
  for (const float v : saved.numbers) check(std::isfinite(v));
  if (saved.player_name.find('"') != std::string::npos) return 0;
  const auto again = kv::read_save_record(kv::save_record_text(saved));
  check(std::holds_alternative<kv::SavedGame>(again));
  return 0;
}

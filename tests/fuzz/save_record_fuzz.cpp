// Any bytes as a saved game: the reader never fails in any other way than saying why,
// and what it takes is a game the game can hold and write back as it was read.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/save_record.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using kv::fuzz::check;

// Digits before the exponent: never more than the seven the form allows.
std::size_t mantissa_digits(std::string_view number) {
  std::size_t digits = 0;
  for (const char c : number.substr(0, number.find('E'))) digits += c >= '0' && c <= '9';
  return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto record = kv::read_save_record(bytes);
  const auto* saved = std::get_if<kv::SavedGame>(&record);
  if (!saved) {
    const auto& problem = std::get<kv::RecordProblem>(record);
    check(problem.position >= 0 && problem.position <= kv::kSavedValues);
    return 0;
  }
  for (const float v : saved->numbers) check(std::isfinite(v));
  // A name with a double quote inside cannot be written back between quotes; the game
  // refuses to save it.
  if (saved->player_name.find('"') != std::string::npos) return 0;

  const std::string line = kv::save_record_text(*saved);
  const auto again = kv::read_save_record(line);
  const auto* back = std::get_if<kv::SavedGame>(&again);
  check(back != nullptr);
  check(back->player_name == saved->player_name);
  for (int i = 0; i < kv::kSavedNumbers; ++i) {
    const std::string text = kv::record_number(saved->numbers[i]);
    check(mantissa_digits(text) <= 7);
    check(back->numbers[i] == std::strtof(text.c_str(), nullptr));
  }
  check(kv::save_record_text(*back) == line);
  return 0;
}

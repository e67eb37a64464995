/*
 * Translates save-file results into recording words and back. Both directions search the same two
 * tables, so a word and its result stay paired; results outside the tables are named by their
 * system error.
 */
#include "platform/replay/file_result_words.h"

#include <array>
#include <utility>

#include "platform/files/system_reasons.h"

namespace kv {

namespace {

constexpr std::array<std::pair<SaveFileStatus, std::string_view>, 3> kStatusWords = {{
    {SaveFileStatus::missing, "missing"},
    {SaveFileStatus::too_long, "too-long"},
    {SaveFileStatus::bad_name, "bad-name"},
}};

constexpr std::array<std::pair<os::FileType, std::string_view>, 4> kTypeWords = {{
    {os::FileType::folder, "folder"},
    {os::FileType::fifo, "fifo"},
    {os::FileType::device, "device"},
    {os::FileType::link, "link"},
}};
// Stands for a file type with no row above; it reads back as FileType::other, so the exact type is
// not kept.
constexpr std::string_view kSpecialWord = "special";

}  // namespace

std::string file_result_word(const SaveFileResult& result) {
  for (const auto& [status, word] : kStatusWords)
    if (status == result.status) return std::string(word);
  if (result.status == SaveFileStatus::not_a_file) {
    for (const auto& [type, word] : kTypeWords)
      if (type == result.type) return std::string(word);
    return std::string(kSpecialWord);
  }
  // Any status not handled above is told by its error code alone.
  return std::string(system_reason_word(result.error));
}

std::optional<SaveFileResult> file_result_of(std::string_view word, bool writing) {
  for (const auto& [status, known] : kStatusWords)
    if (known == word) return save_file_failure(status);
  for (const auto& [type, known] : kTypeWords)
    if (known == word) return not_a_file_result(type);
  if (word == kSpecialWord || word == "not-a-file") return not_a_file_result(os::FileType::other);
  // The word does not say whether a load or a save failed, so the caller's `writing` picks the
  // status.
  const SaveFileStatus refused = writing ? SaveFileStatus::unwritable : SaveFileStatus::unreadable;
  if (word == "unreadable")
    return save_file_failure(refused, std::make_error_code(std::errc::permission_denied));
  // An error code of zero tests false, which lets an unknown word fall through to nothing.
  if (const std::error_code error = system_reason_of(word))
    return save_file_failure(refused, error);
  return std::nullopt;
}

}  // namespace kv

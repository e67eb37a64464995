/*
 * Translates system errors into a fixed word for recordings and a short phrase for the player, and
 * a word back into an error. One table serves all three functions, so a new reason needs one new
 * row and the array's count raised.
 */
#include "platform/files/system_reasons.h"

#include <array>

namespace kv {

namespace {

struct Reason {
  // Compared with the error on the way out and made into an error again on the way back.
  std::errc code;
  // Recordings keep this word, so changing one makes system_reason_of return an empty code for
  // older recordings.
  std::string_view word;
  std::string_view words;
};

constexpr std::array<Reason, 11> kReasons = {{
    {std::errc::permission_denied, "denied", "permission denied"},
    {std::errc::operation_not_permitted, "not-permitted", "the system does not permit it"},
    {std::errc::no_space_on_device, "no-space", "no space left on the disk"},
    {std::errc::read_only_file_system, "read-only", "the disk is read-only"},
    {std::errc::filename_too_long, "name-too-long", "the name is too long for the system"},
    {std::errc::no_such_file_or_directory, "no-folder", "its folder is missing"},
    {std::errc::not_a_directory, "not-a-folder", "its folder is no folder"},
    {std::errc::file_exists, "exists", "the name is taken"},
    {std::errc::io_error, "io-error", "the disk failed to read or write"},
    {std::errc::too_many_files_open, "too-many-files", "too many files are open"},
    {std::errc::too_many_symbolic_link_levels, "link-loop", "its folder is a loop of links"},
}};

// Any other reason: the system's own words differ from one system to the next.
constexpr std::string_view kOtherWord = "refused";
constexpr std::string_view kOtherWords = "the system refused it";
// What a recorded "refused" gives back: a reason outside the table.
constexpr std::errc kOther = std::errc::not_supported;

const Reason* reason_of(std::error_code error) {
  // Comparing an error_code with an errc goes through the library's portable conditions, so a
  // system's native code can match too. An empty code matches no row and would read as "refused".
  for (const Reason& r : kReasons)
    if (error == r.code) return &r;
  return nullptr;
}

}  // namespace

std::string_view system_reason_word(std::error_code error) {
  const Reason* r = reason_of(error);
  return r ? r->word : kOtherWord;
}

std::error_code system_reason_of(std::string_view word) {
  // The way back keeps the word, not the exact code: "denied" gives permission_denied, whose word
  // is "denied" again.
  for (const Reason& r : kReasons)
    if (r.word == word) return std::make_error_code(r.code);
  if (word == kOtherWord) return std::make_error_code(kOther);
  return {};
}

std::string_view system_reason_words(std::error_code error) {
  const Reason* r = reason_of(error);
  return r ? r->words : kOtherWords;
}

}  // namespace kv

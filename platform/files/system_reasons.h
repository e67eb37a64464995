#pragma once

#include <string_view>
#include <system_error>

namespace kv {

// Why the system refused a file, in the game's own words rather than the system's, so
// that a message reads the same on every system and a recording can keep the reason as
// one word: "denied", "no-space", ... and "refused" for any reason outside the table.

// The word for `error`, the same on every system.
std::string_view system_reason_word(std::error_code error);
// A reason that has that word (one whose word is "refused" for "refused"); nothing (an
// empty code) for a word of no reason.
std::error_code system_reason_of(std::string_view word);
// What `error` means for the player, in a few words that fit after "C:\Ann.sav: ":
// "permission denied", "no space left on the disk".
std::string_view system_reason_words(std::error_code error);

}  // namespace kv

#pragma once

#include <string>
#include <string_view>

namespace kv {

// Someone's text inside a message, safe to print on a terminal and short enough to
// read: in double quotes, with quotes and backslashes escaped, control characters,
// characters that show nothing or turn the text around (a byte order mark, a zero-width
// space, the bidirectional controls) and bytes that are not UTF-8 as \xNN, and anything
// past the first 40 characters cut off with "...".
std::string quoted_text(std::string_view text);

// Someone's text where a message gives it whole and unquoted (a path): backslashes
// escaped, control and invisible characters and bytes that are not UTF-8 as \xNN.
std::string printable_text(std::string_view text);

// A file's path inside a message: quoted as above, but whole, and with its backslashes
// as they are (Windows' folder separator).
std::string quoted_path(std::string_view path);

}  // namespace kv

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// Any bytes as one line of plain text a person can still read: in double quotes, with
// printable ASCII as it is, \" and \\ for quotes and backslashes, and every other byte
// (line ends, control characters, bytes above 126) as \xNN.
std::string escaped_bytes(std::string_view bytes);

// The bytes of such a quoted text at the start of `text`, and how many characters it
// took; nothing when `text` does not start with one whole quoted text of that form.
std::optional<std::string> unescaped_bytes(std::string_view text, std::size_t& used);

}  // namespace kv

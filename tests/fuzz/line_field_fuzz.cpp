// Any typed line through the field rules: the field is a piece of the line, an
// unquoted one holds no comma and no blank at either end, and any field without a
// double quote comes back whole when typed again between quotes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using kv::fuzz::check;

bool blank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> field = kv::line_field(line);
  if (!field) return 0;
  check(line.find(*field) != std::string_view::npos);
  const std::size_t first = line.find_first_not_of(" \t");
  const bool quoted = first != std::string_view::npos && line[first] == '"';
  if (!quoted) {
    check(field->find(',') == std::string::npos);
    check(field->empty() || (!blank(field->front()) && !blank(field->back())));
  }
  if (field->find('"') == std::string::npos) {
    const std::optional<std::string> again = kv::line_field("\"" + *field + "\"");
    check(again && *again == *field);
  }
  return 0;
}

// Any file given as a key script or a recording: it is read, or refused with a
// KeyScriptError naming one of its lines in one printable line; nothing else is thrown.
// What is read keeps its times within a day, and a recording's problems are also said
// in one line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/replay/key_recorder.h"
#include "platform/replay/key_script.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using kv::fuzz::check;

// A message for the terminal: one line, no control characters.
bool printable_line(const std::string& message) {
  for (const char c : message)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  kv::KeyScript script;
  try {
    script = kv::parse_key_script(text);
  } catch (const kv::KeyScriptError& e) {
    check(e.line >= 1);
    check(printable_line(e.what()));
    return 0;
  }
  for (const kv::ScriptedKey& key : script.keys) {
    check(key.time_s >= 0 && key.time_s <= kv::kLongestRunSeconds);
    check(!key.key.empty());
  }
  check(printable_line(kv::recording_problem(script)));
  return 0;
}

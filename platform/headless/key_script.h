#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace kv {

// A key script, one key per line:
//
//   TIME KEY
//
// TIME is seconds of the run's clock (a decimal number, 0 or more); the key reaches the
// type-ahead buffer at the first presentation point at or after it. KEY is
//   - one character, typed as itself ("a", "A", "q", "1", "\", "#");
//   - a name: left right up down (the arrows, "\0K" "\0M" "\0H" "\0P"), space, enter
//     ("\r"), backspace ("\b"), escape ("\x1b"), kp8 and kp2 (the keypad with Num Lock
//     on: "8" and "2");
//   - "text" in double quotes: its characters typed one by one at TIME, in order. The
//     text runs to the last quote of the line, so it may hold quotes itself.
// Blank lines and lines starting with # are ignored; spaces around the fields and a
// carriage return before the line end are allowed. Several keys may share a TIME and
// are typed in the order of the script; lines need not be in time order. Keys never
// overflow the type-ahead buffer: those due while it is full wait until there is room.
struct KeyScriptError : std::runtime_error {
  KeyScriptError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line(line) {}
  int line;  // counted from 1
};

// The key value of one KEY word that is a single key (a character or a name).
std::optional<std::string> key_value(std::string_view word);

// Every key of the script, in script order. Throws KeyScriptError for the first line
// it cannot use.
std::vector<ScriptedKey> parse_key_script(std::string_view script);

// A time in seconds: a finite decimal number of 0 or more, nothing around it.
std::optional<double> parse_seconds(std::string_view text);

}  // namespace kv

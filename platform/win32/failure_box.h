#pragma once

#include <string>

namespace kv {

// Shows why the program failed in a message box (its text UTF-8, lines apart at "\n"),
// for a player who started it without a console; returns once the box is closed.
void show_failure_box(const std::string& why);
// Shows what the program prints (its help, its version) in a message box, for the same
// player.
void show_text_box(const std::string& text);
// Windows' own words for the error `code` (GetLastError's), in one line of UTF-8; empty
// for 0 (no error said) or a code Windows has no words for.
std::string system_message(unsigned long code);

}  // namespace kv

#pragma once

#include <string>

namespace kv {

// Shows why the program failed in a message box (its text UTF-8, lines apart at "\n"),
// for a player who started it without a console; returns once the box is closed.
void show_failure_box(const std::string& why);

}  // namespace kv

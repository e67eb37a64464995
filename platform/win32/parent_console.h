#pragma once

namespace kv {

// kestrav.exe is a windowed program, which Windows starts without a console. What it
// prints (--help, --version, its messages) goes where its standard output and error
// already lead (a pipe, a file), else to the console it was started from, if any.
// True when standard error leads somewhere: false for a program started without a
// console (a double click) or with its errors sent to NUL, whose player sees none.
bool use_parent_console();

}  // namespace kv

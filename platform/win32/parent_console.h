#pragma once

namespace kv {

// kestrav.exe is a windowed program, which Windows starts without a console. What it
// prints (--help, --version, its messages) goes where its standard output and error
// already lead (a pipe, a file), else to the console it was started from, if any.
void use_parent_console();

}  // namespace kv

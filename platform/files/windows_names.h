#pragma once

#include <string>
#include <string_view>

namespace kv {

// Whether file names must be ones Windows takes (the Windows build).
#ifdef _WIN32
inline constexpr bool kWindowsFileNames = true;
#else
inline constexpr bool kWindowsFileNames = false;
#endif

// `name` (UTF-8) as a file name Windows takes: the characters it forbids in names
// (< > : " / \ | ? * and the control characters) dropped, and a name that would open a
// device (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9, also with ¹ ² ³, in any case,
// with or without an extension) given a leading "_". Empty when nothing is left.
std::string windows_file_name(std::string_view name);

// The name this system gives the game's file `name`: `name` itself, on Windows
// windows_file_name(name).
std::string system_file_name(std::string_view name);

}  // namespace kv

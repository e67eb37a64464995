#pragma once

#include <windows.h>
// (windows.h first: the others build on it)
#include <shlobj.h>

#include <filesystem>
#include <string>

namespace kv {

// One of the user's folders (the roaming application data, the Pictures), as
// Windows knows it; empty when it does not.
std::filesystem::path known_folder(REFKNOWNFOLDERID id);

// A UTF-16 string from Windows as UTF-8, and back.
std::string utf8_from_wide(const wchar_t* text, int length = -1);
std::wstring wide_from_utf8(const std::string& text);

}  // namespace kv

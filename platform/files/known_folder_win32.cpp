/*
 * Asks the Windows shell for a user's folder and converts text between UTF-16 and UTF-8, calling
 * the system once to measure and once to fill.
 */
#include "platform/files/known_folder.h"

namespace kv {

std::filesystem::path known_folder(REFKNOWNFOLDERID id) {
  PWSTR found = nullptr;
  std::filesystem::path folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &found)) && found) folder = found;
  // The shell allocates the string, so it is given back whether or not the call succeeded; freeing
  // null does nothing.
  CoTaskMemFree(found);
  return folder;
}

std::string utf8_from_wide(const wchar_t* text, int length) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  // Zero stands for a failure and for a length of 0; both give "".
  if (bytes <= 0) return {};
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), bytes, nullptr, nullptr);
  if (length < 0) out.pop_back();  // the terminating zero
  return out;
}

std::wstring wide_from_utf8(const std::string& text) {
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0)
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

}  // namespace kv

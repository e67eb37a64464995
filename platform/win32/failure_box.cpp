/*
 * Shows UTF-8 text in Windows' message boxes and fetches the system's text for an error code,
 * converting between UTF-8 and the wide strings Windows takes.
 */
#include "platform/win32/failure_box.h"

#include <windows.h>

#include "platform/files/known_folder.h"

namespace kv {

void show_failure_box(const std::string& why) {
  const std::wstring text = wide_from_utf8(why);
  MessageBoxW(nullptr, text.c_str(), L"KESTRAVONDEL!", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

void show_text_box(const std::string& text) {
  const std::wstring wide = wide_from_utf8(text);
  MessageBoxW(nullptr, wide.c_str(), L"KESTRAVONDEL!",
              MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

std::string system_message(unsigned long code) {
  if (code == 0) return "";
  wchar_t* words = nullptr;
  // Windows allocates the buffer and stores its address in `words`, hence the cast and the
  // LocalFree below. Inserts such as %1 stay as they are, since no arguments are given for them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  std::wstring line(words ? words : L"", length);
  if (words) LocalFree(words);
  // One line, without the full stop and the line end Windows puts after its words.
  for (wchar_t& c : line)
    if (c == L'\r' || c == L'\n') c = L' ';
  while (!line.empty() && (line.back() == L' ' || line.back() == L'.')) line.pop_back();
  // "Access is denied.\r\n" comes out as "Access is denied".
  return utf8_from_wide(line.c_str(), static_cast<int>(line.size()));
}

}  // namespace kv

#include "platform/win32/failure_box.h"

#include <windows.h>

#include "platform/files/known_folder.h"

namespace kv {

void show_failure_box(const std::string& why) {
  const std::wstring text = wide_from_utf8(why);
  MessageBoxW(nullptr, text.c_str(), L"KESTRAVONDEL!", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace kv

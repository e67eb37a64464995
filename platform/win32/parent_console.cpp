#include "platform/win32/parent_console.h"

#include <windows.h>

#include <cstdio>

namespace kv {

namespace {
bool leads_somewhere(DWORD which) {
  const HANDLE h = GetStdHandle(which);
  return h != nullptr && h != INVALID_HANDLE_VALUE;
}

// A character device that is no console: NUL, where nobody reads.
bool leads_nowhere(DWORD which) {
  const HANDLE h = GetStdHandle(which);
  DWORD mode = 0;
  return GetFileType(h) == FILE_TYPE_CHAR && !GetConsoleMode(h, &mode);
}
}  // namespace

bool use_parent_console() {
  const bool out = leads_somewhere(STD_OUTPUT_HANDLE);
  const bool err = leads_somewhere(STD_ERROR_HANDLE);
  if (out && err) {
    if (!leads_nowhere(STD_ERROR_HANDLE)) return true;
    // A console not (yet) ours, which kestrav.com handed on: the game takes it, and
    // leaves Ctrl+C to kestrav.com, which closes the window. NUL stays nowhere.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    SetConsoleCtrlHandler(nullptr, TRUE);
    return !leads_nowhere(STD_ERROR_HANDLE);
  }
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return err && !leads_nowhere(STD_ERROR_HANDLE);
  if (!out && std::freopen("CONOUT$", "w", stdout)) std::setvbuf(stdout, nullptr, _IONBF, 0);
  if (!err) std::freopen("CONOUT$", "w", stderr);
  return true;
}

}  // namespace kv

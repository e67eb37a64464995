// kestrav.com: KESTRAVONDEL! started from a command prompt. Typing "kestrav" there runs
// kestrav.com before kestrav.exe (.COM comes first in PATHEXT), a console program the
// prompt waits for: it starts kestrav.exe beside it with the same arguments, handing
// it this console (or wherever its output was sent) as its standard output and error,
// and waits for the game to end. So the game's text comes before the next prompt, in
// UTF-8 (the console shows it so while the game runs), and the prompt's %ERRORLEVEL% is
// the game's own exit status. Ctrl+C or Ctrl+Break at the prompt closes the game's
// window, which ends the game as its quit key does.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/failure_box.h"

namespace {

DWORD game_process_id = 0;

BOOL CALLBACK close_if_the_games(HWND window, LPARAM) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == game_process_id) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

BOOL WINAPI on_break(DWORD) {
  EnumWindows(&close_if_the_games, 0);
  return TRUE;  // this program waits on for the game to end
}

// The command line after the program's own name, as Windows splits it off (quoted, or
// up to the first blank).
std::wstring arguments_of(const wchar_t* line) {
  const wchar_t* p = line;
  if (*p == L'"') {
    ++p;
    while (*p && *p != L'"') ++p;
    if (*p) ++p;
  } else {
    while (*p && *p != L' ' && *p != L'\t') ++p;
  }
  return p;
}

// kestrav.exe, in the folder of this program.
std::wstring game_program() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t dot = path.find_last_of(L'.');
  const std::size_t slash = path.find_last_of(L"\\/");
  if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) path.resize(dot);
  return path + L".exe";
}

// A handle the game may take over, or nothing.
HANDLE passed_on(DWORD which) {
  const HANDLE h = GetStdHandle(which);
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return nullptr;
  SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return h;
}

}  // namespace

int main() {
  const std::wstring program = game_program();
  std::wstring line = L"\"" + program + L"\"" + arguments_of(GetCommandLineW());
  const UINT code_page = GetConsoleOutputCP();
  SetConsoleOutputCP(CP_UTF8);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = passed_on(STD_INPUT_HANDLE);
  start.hStdOutput = passed_on(STD_OUTPUT_HANDLE);
  start.hStdError = passed_on(STD_ERROR_HANDLE);
  PROCESS_INFORMATION game{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &start, &game)) {
    const DWORD error = GetLastError();
    if (code_page != 0) SetConsoleOutputCP(code_page);
    std::fprintf(stderr, "kestrav: cannot start %s: %s\n", "kestrav.exe beside kestrav.com",
                 kv::system_message(error).c_str());
    return 1;
  }
  game_process_id = game.dwProcessId;
  SetConsoleCtrlHandler(&on_break, TRUE);
  WaitForSingleObject(game.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(game.hProcess, &status);
  CloseHandle(game.hThread);
  CloseHandle(game.hProcess);
  if (code_page != 0) SetConsoleOutputCP(code_page);
  return static_cast<int>(status);
}

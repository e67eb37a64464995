// kestrav.exe: KESTRAVONDEL! in a window on Windows, on the Win32 API alone. Its own part
// of the program: the arguments in UTF-8, the settings under %APPDATA%, the console it
// was started from or a message box for what went wrong; the command line, the
// recording and the game itself are every window's (window_program.h).
#include <windows.h>
// (windows.h first: the others build on it)
#include <shellapi.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/run/window_program.h"
#include "platform/files/known_folder.h"
#include "platform/win32/failure_box.h"
#include "platform/win32/parent_console.h"
#include "platform/win32/win32_backend.h"

int main() {
  const bool console = kv::use_parent_console();
  // The arguments as typed, in UTF-8 whatever the system's code page.
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(kv::utf8_from_wide(wide[i]));
  LocalFree(wide);
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::filesystem::path appdata = kv::known_folder(FOLDERID_RoamingAppData);
  if (appdata.empty()) appdata = std::filesystem::current_path();
  const kv::WindowMachine machine{
      appdata / "kestravondel" / "settings",
      [](kv::RememberedSettings& settings, bool muted) -> std::unique_ptr<kv::WindowBackend> {
        return std::make_unique<kv::Win32Backend>(settings, muted);
      },
      console ? nullptr : kv::show_failure_box, console ? nullptr : kv::show_text_box};
  const int status = kv::window_program(views, machine);
  std::fflush(stdout);
  std::fflush(stderr);
  return status;
}

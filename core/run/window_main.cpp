// kestrav: KESTRAVONDEL! in a window on Linux, through SDL2. Its own part of the program:
// where the settings are remembered (the XDG folders), the SDL window with its icon;
// the command line, the recording and the game itself are every window's
// (window_program.h).
#include <memory>
#include <string_view>
#include <vector>

#include "core/run/window_icon.h"
#include "core/run/window_program.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/user_dirs.h"

int main(int argc, char** argv) {
  const kv::WindowMachine machine{
      kv::window_settings_file(),
      [](kv::RememberedSettings& settings, bool muted) -> std::unique_ptr<kv::WindowBackend> {
        return std::make_unique<kv::SdlBackend>(settings, muted, kv::window_icon());
      },
      nullptr, nullptr};
  return kv::window_program(std::vector<std::string_view>(argv + 1, argv + argc), machine);
}

// kestrav: KESTRAVONDEL! in a window.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/user_dirs.h"
#include "platform/window/window_program.h"

// Passes the arguments after the program name to window_program, with a machine holding the
// settings file and a factory for the SDL backend; its result is the exit code.
int main(int argc, char** argv) {
  const kv::WindowMachine machine{
      kv::window_settings_file(),
      [](kv::RememberedSettings& settings, bool muted) -> std::unique_ptr<kv::WindowBackend> {
        return std::make_unique<kv::SdlBackend>(settings, muted);
      },
      nullptr};
  return kv::window_program(std::vector<std::string_view>(argv + 1, argv + argc), machine);
}

// kestrav: KESTRAVONDEL! in a window. Arguments are ignored.
#include <cstdio>

#include "core/start_up.h"
#include "platform/program_end.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_start_failure.h"

int main() {
  try {
    kv::SdlBackend backend;
    kv::Platform platform(backend);
    kv::Game game(platform);
    try {
      kv::run_program(game);
    } catch (const kv::ProgramEnd&) {
    }
  } catch (const kv::SdlStartFailure& failure) {
    std::fprintf(stderr, "kestrav: %s\n", failure.what());
    return 1;
  }
  return 0;
}

// kestrav-headless: the game on the headless test machine.
#include "core/start_up.h"
#include "platform/headless/headless_backend.h"
#include "platform/program_end.h"

int main() {
  kv::HeadlessBackend backend;
  kv::Platform platform(backend);
  kv::Game game(platform);
  try {
    kv::run_program(game);
  } catch (const kv::ProgramEnd&) {
  }
  return 0;
}

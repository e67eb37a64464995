#include "core/death_screen.h"

#include "platform/program_end.h"

namespace kv {

void death_screen(Game&) { throw ProgramEnd{}; }

}  // namespace kv

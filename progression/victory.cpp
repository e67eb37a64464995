#include "progression/victory.h"

#include "platform/program_end.h"

namespace kv {

void victory_sequence(Game&) { throw ProgramEnd{}; }

}  // namespace kv

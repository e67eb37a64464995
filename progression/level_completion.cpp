#include "progression/level_completion.h"

namespace kv {

void complete_level(Game&) {}

}  // namespace kv

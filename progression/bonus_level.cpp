#include "progression/bonus_level.h"

namespace kv {

void bonus_level(Game&) {}

}  // namespace kv

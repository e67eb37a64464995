#include "progression/boss_stage.h"

namespace kv {

void enter_boss_stage(Game&) {}
void hold_boss_stage(Game&) {}
void boss_hit(Game&) {}

}  // namespace kv

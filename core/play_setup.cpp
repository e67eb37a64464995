#include "core/play_setup.h"

namespace kv {

void setup_play_screen(Game& g) { static_cast<void>(g.p.screen.set_screen_mode(12)); }

}  // namespace kv

#include "core/frame_loop.h"

namespace kv {

void frame_step(Game& g) { ++g.frames; g.p.timing.busy_pause(5000); }

void frame_loop(Game& g) {
  for (;;) frame_step(g);
}

}  // namespace kv

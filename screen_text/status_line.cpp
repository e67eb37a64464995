#include "screen_text/status_line.h"

namespace kv {

void draw_status_line(Game&) {}

}  // namespace kv

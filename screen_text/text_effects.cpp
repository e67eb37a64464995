#include "screen_text/text_effects.h"

namespace kv {

void reveal_text(Platform&, std::string_view, float, float, float, float) {}
void announce_text(Platform&, std::string_view, float, float, float, float) {}

}  // namespace kv

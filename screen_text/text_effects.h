#pragma once

#include <string_view>

#include "platform/platform.h"

namespace kv {

// Texts typed letter by letter: with a green block cursor and a low tick per letter,
// or (announce) without the block and with a two-tone beep per letter.
void reveal_text(Platform& p, std::string_view text, float delay, float row, float column,
                 float colour);
void announce_text(Platform& p, std::string_view text, float delay, float row, float column,
                   float colour);

}  // namespace kv

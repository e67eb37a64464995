#pragma once

#include <vector>

#include "platform/window/present_layout.h"
#include "platform/window/text_box.h"

namespace kv {

// The "PAUSED" banner the window lays over the picture while the game is paused (it
// is the window's, never drawn into the game's screen): yellow letters of the PC's
// 8x16 font at twice the play screen's size, in a black box with a white border,
// centred on the picture of `layout`. The first piece is the whole box.
std::vector<BannerPiece> pause_banner(const PresentLayout& layout);

}  // namespace kv

#pragma once

#include "platform/window/rgba_picture.h"

namespace kv {

// The window's icon: the game's ship and enemy as the desktop's icons show them, drawn
// when the game is built (make_icons --source), so that opening the window plays no game.
const RgbaPicture& window_icon();

}  // namespace kv

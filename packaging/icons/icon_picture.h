#pragma once

#include "platform/window/rgba_picture.h"

namespace kv {

// The game's shapes in the game's own pixels: the enemy's first look centred above the
// ship, both drawn and captured by the game's play set-up, in the smallest rectangle
// that holds them (31x37), with the play screen's black left transparent.
RgbaPicture draw_icon_shapes();

// The game's icon at size x size: a black square with rounded corners and a grey rim,
// so that it stands out on light and dark panels alike, filled by the game's shapes.
// Below their own size the shapes are shrunk without blending, so that the ship's
// one-pixel wing and the enemy's core still show in their colours at 16x16.
RgbaPicture draw_icon(int size);

// Lays `over` on `under` with its top-left pixel at (x, y), blended by its opacity;
// `under` keeps its own.
void lay_over(RgbaPicture& under, const RgbaPicture& over, int x, int y);

}  // namespace kv

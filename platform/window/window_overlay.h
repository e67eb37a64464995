#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/window/present_layout.h"
#include "platform/window/text_box.h"

namespace kv {

// What the window lays over the picture (it is the window's own, never drawn into the
// game's screen): the pause banner, a short notice (where a screenshot went, the sound
// off or on), a small mark while a replay runs, and a warning (a setting not read).
struct WindowOverlay {
  bool paused = false;
  std::string notice;   // UTF-8, one line; empty: none
  std::string mark;     // UTF-8, a few characters; empty: none
  std::string warning;  // UTF-8, wrapped into lines; empty: none
  std::string panel;    // a screen of the window's own (the keys screen), lines; empty: none
  // The colours the picture is shown in, softened (fewer flashes); none: the screen's.
  std::optional<std::array<Rgb, 256>> palette;
  bool operator==(const WindowOverlay&) const = default;
};

// The colours `screen` is shown in under `overlay`.
inline const std::array<Rgb, 256>& shown_palette(const Screen& screen,
                                                 const WindowOverlay& overlay) {
  return overlay.palette ? *overlay.palette : screen.palette();
}

// The overlay as filled rectangles over the picture of `layout`, and the boxes they
// lie in (what the window must send again when it lays them over).
struct OverlayPieces {
  std::vector<BannerPiece> pieces;
  std::vector<BannerPiece::Rect> boxes;
};

// The notice is a line of the 8x16 font, one font pixel a pixel of the play screen,
// centred just under the status row; one too long for the picture keeps its start and
// its end, "..." between them. The mark is in the 8x8 font in the picture's bottom right
// corner, below where the ship flies. The warning is in lines below the notice
// (warning_box); the panel over the play area, the banner not drawn under it. Characters
// outside code page 437 show as "?".
OverlayPieces overlay_pieces(const PresentLayout& layout, const WindowOverlay& overlay);

}  // namespace kv

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/window/present_layout.h"
#include "platform/window/text_box.h"

namespace kv {

// `text` broken into lines at each "\n", and at blanks into lines of at most `width`
// characters (a word longer than that is cut), at most `most` of them: the last one
// ends in "..." when the text goes on.
std::vector<std::string> wrapped_lines(std::string_view text, std::size_t width, std::size_t most);

// Warnings over the picture of `layout`: code page 437 text in lines of the 8x16
// font, yellow in a white-edged box, one font pixel a pixel of the play screen,
// centred below where a notice shows.
std::vector<BannerPiece> warning_box(const PresentLayout& layout, std::string_view text);

// A screen of the window's own over the picture (the keys screen): its lines as they
// are laid out (cut at the box's width), white in the same box, over the play area.
std::vector<BannerPiece> panel_box(const PresentLayout& layout, std::string_view text);

}  // namespace kv

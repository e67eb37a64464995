#pragma once

#include "core/game.h"

namespace kv {

// The "s" key: asks for the player's name, writes the saved values to the file named
// after it, clears the screen and reads the values straight back. A save that cannot
// be made says why on the play screen and changes nothing but the name.
void save_game(Game& g);

// The "l" key: asks for the name and loads the game saved under it; the name "q"
// cancels. A file that cannot be taken says why on the play screen, and the game
// goes on as it was.
void load_game(Game& g);

// Reads the file at save_path into the saved values, then clears the screen and
// draws the status line; nothing changes unless the whole file is good.
void reload_saved_game(Game& g);

}  // namespace kv

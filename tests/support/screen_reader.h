#pragma once

#include "platform/screen_reader.h"

// The tests read the screen as the game's page does.
namespace kv::test {
using kv::cell_char;
using kv::row_text;
}  // namespace kv::test

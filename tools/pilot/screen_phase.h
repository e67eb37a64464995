#pragma once

#include "platform/display.h"

namespace kv {

// What the screen asks of the player, as the pilot reads it.
enum class ScreenPhase {
  question,  // "Do you need Instructions?" on the text screen
  key_wait,  // a screen that waits for any key: the bonus banner and its
             // instructions, the boss, the victory, the death screen
  bonus,     // the bonus level's countdown
  play,      // the play screen with its status row
  watching,  // announcements and anything else that wants no key
};

ScreenPhase read_phase(const Screen& screen);

}  // namespace kv

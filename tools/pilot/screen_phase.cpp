#include "tools/pilot/screen_phase.h"

#include "tools/pilot/screen_words.h"

namespace kv {
namespace {

// The status row's pixel rows above its last one, which the enemy may reach.
constexpr int kStatusTop = 0;
constexpr int kStatusBottom = 14;

}  // namespace

ScreenPhase read_phase(const Screen& screen) {
  switch (screen.mode()) {
    case ScreenMode::text:
      return shows_text(screen, 1, 1, "Do you need Instructions?") ? ScreenPhase::question
                                                                   : ScreenPhase::watching;
    case ScreenMode::mode13:
      return ScreenPhase::key_wait;
    case ScreenMode::mode12:
      break;
  }
  // A name typed at the save or load question is the script's to type.
  if (shows_text(screen, screen.cursor().row, 1, "What is your name? "))
    return ScreenPhase::watching;
  if (shows_text(screen, 1, 1, "Cheating mode activated!")) return ScreenPhase::key_wait;
  // Shots fly across the countdown's row, so a few cells of it may be hidden.
  if (shows_text(screen, 2, 1, "Time left:", 3)) return ScreenPhase::bonus;
  if (shows_text(screen, 1, 1, "BONUS!", 1)) return ScreenPhase::key_wait;
  // Announcements clear the screen and type further down; play keeps its status row.
  if (rows_lit(screen, kStatusTop, kStatusBottom)) return ScreenPhase::play;
  return ScreenPhase::watching;
}

}  // namespace kv

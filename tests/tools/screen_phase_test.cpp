// What the pilot makes of the screen: which key, if any, it is asked for.
#include "tools/pilot/screen_phase.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text.h"

namespace kv {
namespace {

// Row and column count from 1, as locate_text takes them.
struct Line {
  int row, column;
  const char* text;
};

struct PhaseCase {
  const char* screen;
  int mode;  // 0: the text screen the program starts on
  std::vector<Line> lines;
  ScreenPhase phase;
  bool shot_across_row_2 = false;
  bool cursor_after_last_line = false;  // the line is still being typed
};

// Row 1 alone does not settle the phase: "Energy: 7" stands there in play, during the bonus
// countdown and while a name is being typed.
TEST(ScreenPhase, EachScreenOfTheGameIsReadForWhatItAsks) {
  const PhaseCase cases[] = {
      {"the instructions question",
       0,
       {{1, 1, "Do you need Instructions?[y,n] ==> "}},
       ScreenPhase::question},
      {"the text screen without the question", 0, {}, ScreenPhase::watching},
      {"the boss announcement", 13, {{12, 10, "You are at the boss!"}}, ScreenPhase::key_wait},
      {"the bonus banner",
       12,
       {{1, 1, "BONUS!"}, {2, 1, "BONUS!"}, {3, 1, "BONUS!"}},
       ScreenPhase::key_wait},
      {"the countdown with a shot across its row",
       12,
       {{1, 1, "Energy: 7"}, {2, 1, "Time left: 13 "}},
       ScreenPhase::bonus,
       true},
      {"play with its status row", 12, {{1, 1, "Energy: 7"}}, ScreenPhase::play},
      {"play just after a hit", 12, {{1, 1, "You've been hit!!"}}, ScreenPhase::play},
      {"the cheat screen",
       12,
       {{1, 1, "Cheating mode activated!"}, {2, 1, "Cheat keys are as follows:"}},
       ScreenPhase::key_wait},
      {"a name being typed at the save question",
       12,
       {{1, 1, "Energy: 7"}, {2, 1, "What is your name? Ann"}},
       ScreenPhase::watching,
       /*shot_across_row_2=*/false,
       /*cursor_after_last_line=*/true},
      {"a name typed in and entered",
       12,
       {{1, 1, "Energy: 7"}, {2, 1, "What is your name? Ann"}},
       ScreenPhase::play},
      {"a level's announcement",
       12,
       {{4, 1, "LEVEL 1 COMPLETED."}, {5, 1, "PREPARE FOR LEVEL 2!"}},
       ScreenPhase::watching},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.screen);
    // A new screen for each case, so that read_phase finds no text left by the case before.
    Screen screen;
    Text text(screen);
    if (c.mode != 0) screen.set_screen_mode(c.mode);
    for (const Line& line : c.lines) {
      text.locate_text(static_cast<float>(line.row), static_cast<float>(line.column));
      // The last line is known by its address, which works only because line is a reference into
      // c.lines; a copy would never match.
      if (c.cursor_after_last_line && &line == &c.lines.back()) {
        // The cursor stays behind the text here, while print_line moves it on; that alone
        // separates the two name cases, watching and play.
        text.print_text(line.text);
      } else {
        text.print_line(line.text);
      }
    }
    // Drawn after the text so that it covers it: y 20 to 28 lies in row 2 (y 16 to 31) and x 20 to
    // 21 in column 3, on the "m" of "Time".
    if (c.shot_across_row_2) screen.fill_box(20, 20, 21, 28, 15);
    EXPECT_EQ(read_phase(screen), c.phase);
  }
}

}  // namespace
}  // namespace kv

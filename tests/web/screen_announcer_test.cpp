// What a screen reader hears of the game's screen in the browser.
#include "platform/web/screen_announcer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace kv {
namespace {

struct PlayScreen {
  PlayScreen() { EXPECT_EQ(screen.set_screen_mode(12), Status::ok); }
  void print_at(int row, int column, const std::string& words) {
    text.locate_text(static_cast<float>(row), static_cast<float>(column));
    text.print_text(words);
  }
  Screen screen;
  Text text{screen};
  ScreenAnnouncer announcer;
};

constexpr const char* kSentence = "No game is saved under that name.";

// Row 13's cells span pixel rows 192..207; column c's span x = 8(c-1)..8c-1.
TEST(ScreenAnnouncer, WordsSomethingIsDrawnAcrossAreSaidWholeAsPrinted) {
  struct Case {
    const char* what;
    void (*draw)(Screen&);
  };
  const Case cases[] = {
      {"a star on a letter, and its old place erased through another",
       [](Screen& s) {
         s.plot_point(8 * 12 + 3, 199, 7);
         s.plot_point(8 * 20 + 2, 197, 0);
         s.plot_point(8 * 20 + 3, 198, 0);
       }},
      {"the enemy's solid body across two words",
       [](Screen& s) {
         Sprite body;
         s.fill_box(0, 400, 60, 430, 12);
         s.capture_sprite(0, 400, 60, 430, body);
         s.put_sprite(8 * 4 + 3, 185, body);
       }},
      {"a ship's outline over the sentence's end",
       [](Screen& s) { s.draw_box(8 * 28, 190, 8 * 36, 210, 14); }},
  };
  for (const Case& c : cases) {
    PlayScreen p;
    p.print_at(13, 5, kSentence);
    c.draw(p.screen);
    EXPECT_EQ(p.announcer.changes(p.screen, 1), kSentence) << c.what;
    EXPECT_EQ(p.announcer.changes(p.screen, 1), "") << c.what << ": said once";
  }
}

TEST(ScreenAnnouncer, APrintedPictureCharacterIsSaidAsTheScreenShowsIt) {
  PlayScreen p;
  p.print_at(11, 1, "The \x03's give you 3 more energy.");
  EXPECT_EQ(p.announcer.changes(p.screen, 1), "The \u2665's give you 3 more energy.");
}

TEST(ScreenAnnouncer, WordsDrawnOverOrPrintedOverAreGoneAndNewOnesSaid) {
  PlayScreen p;
  p.print_at(13, 5, kSentence);
  p.print_at(14, 5, "What is your name");
  EXPECT_EQ(p.announcer.changes(p.screen, 1), std::string(kSentence) + "\nWhat is your name");
  p.screen.fill_box(0, 192, 639, 207, 0);  // row 13 cleared with a box
  p.print_at(14, 5, "                 ");
  EXPECT_EQ(p.announcer.changes(p.screen, 1), "");
  p.print_at(13, 5, "Game saved.");
  EXPECT_EQ(p.announcer.changes(p.screen, 1), "Game saved.");
  // Rows before the first asked for are not looked at; a row without a word is no text.
  p.print_at(1, 1, "Energy: 10");
  p.print_at(20, 1, "3 ! 7");
  EXPECT_EQ(p.announcer.changes(p.screen, 2), "");
}

TEST(ScreenAnnouncer, WhereNothingWasPrintedThePixelsAreRead) {
  PlayScreen p;
  p.print_at(13, 5, "Level 3");
  Sprite words;
  p.screen.capture_sprite(32, 192, 32 + 8 * 7 - 1, 207, words);
  p.screen.put_sprite(32, 320, words);  // row 21, column 5, drawn as pixels
  p.screen.fill_box(0, 192, 639, 207, 0);
  EXPECT_EQ(p.announcer.changes(p.screen, 1), "Level 3");
}

TEST(ScreenAnnouncer, ScrolledLinesKeepTheirWords) {
  Screen screen;  // the start text screen scrolls like a console
  Text text{screen};
  ScreenAnnouncer announcer;
  for (int i = 0; i < 30; ++i) text.print_line("Line " + std::to_string(i));
  const std::string said = announcer.changes(screen, 1);
  EXPECT_EQ(said.substr(0, said.find('\n')), "Line 5");
  EXPECT_EQ(said.substr(said.rfind('\n') + 1), "Line 29");
}

}  // namespace
}  // namespace kv

/*
 * Prints text on a real screen object and checks the result two ways: by single pixels, and by
 * reading whole rows back as characters through the test support's screen reader. The text object
 * draws into the screen it was built on and takes its grid from that screen's current mode, so a
 * mode change or a clear made on the screen shows up in the cursor too. Rows and columns count
 * from 1. Much of the checking concerns where the cursor ends up, since wrapping and scrolling are
 * put off until more text is printed.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/text_grid.h"
#include "tests/support/screen_reader.h"

namespace kv {
namespace {

using test::row_text;

// The screen comes first because the text object is built from it. The mode is set in the
// constructor body, when both already exist, and gives an 80 by 30 grid.
struct PlayText {
  PlayText() { EXPECT_EQ(screen.set_screen_mode(12), Status::ok); }
  Screen screen;
  Text text{screen};
};

std::pair<int, int> where(const Text& t) {
  return {t.cursor().row, t.cursor().column};
}

TEST(Text, GridFollowsTheMode) {
  Screen s;
  Text t(s);
  EXPECT_EQ(t.columns(), 80);
  EXPECT_EQ(t.rows(), 25);
  // The same text object is used through all three modes: 640x480 with 8x16 cells gives 80 by 30,
  // and 320x200 with 8x8 cells gives 40 by 25.
  s.set_screen_mode(12);
  EXPECT_EQ(t.columns(), 80);
  EXPECT_EQ(t.rows(), 30);
  s.set_screen_mode(13);
  EXPECT_EQ(t.columns(), 40);
  EXPECT_EQ(t.rows(), 25);
}

TEST(Text, CharacterRepaintsItsWholeCell) {
  PlayText p;
  p.screen.fill_box(0, 0, 639, 31, 4);
  ASSERT_EQ(p.text.locate_text(2, 3), Status::ok);
  ASSERT_EQ(p.text.set_text_color(14), Status::ok);
  p.text.print_text("A ");
  const std::uint8_t* glyph = glyph_rows(ScreenMode::mode12, 'A');
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Bit 7 of a glyph row is the leftmost pixel. Row 2, column 3 starts at pixel (16, 16), and
      // pixels without ink must become 0, not keep the 4 painted beneath them.
      const int want = (glyph[y] >> (7 - x)) & 1 ? 14 : 0;
      ASSERT_EQ(p.screen.read_point(16 + x, 16 + y), want) << x << "," << y;
      ASSERT_EQ(p.screen.read_point(24 + x, 16 + y), 0) << "blank erases, " << x << "," << y;
    }
  }
  EXPECT_EQ(p.screen.read_point(15, 16), 4);  // the neighbours are untouched
  EXPECT_EQ(p.screen.read_point(32, 16), 4);
  EXPECT_EQ(p.screen.read_point(16, 15), 4);
  EXPECT_EQ(where(p.text), std::make_pair(2, 5));
}

TEST(Text, ModeThirteenUsesEightByEightCells) {
  Screen s;
  Text t(s);
  s.set_screen_mode(13);
  t.locate_text(2, 3);
  t.set_text_color(200);
  t.print_text("\xDB");
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      ASSERT_EQ(s.read_point(x, y), x >= 16 && x < 24 && y >= 8 && y < 16 ? 200 : 0)
          << x << "," << y;
  t.locate_text(25, 1);
  t.print_text("KESTRAVONDEL!");
  EXPECT_EQ(row_text(s, 25), "KESTRAVONDEL!");
}

TEST(Text, FullBlockFillsTheCellInBothFonts) {
  for (ScreenMode mode : {ScreenMode::mode12, ScreenMode::mode13}) {
    const std::uint8_t* rows = glyph_rows(mode, 219);
    for (int y = 0; y < cell_height(mode); ++y) EXPECT_EQ(rows[y], 0xFF) << "row " << y;
  }
}

TEST(Text, HeartIsAHeartInBothFonts) {
  for (ScreenMode mode : {ScreenMode::mode12, ScreenMode::mode13}) {
    const std::uint8_t* rows = glyph_rows(mode, 3);
    std::vector<std::uint8_t> ink;
    for (int y = 0; y < cell_height(mode); ++y)
      if (rows[y]) ink.push_back(rows[y]);
    ASSERT_GE(ink.size(), 5u);
    for (std::uint8_t r : ink) {
      // Symmetric about column 3 of the seven left columns, nothing in column 7.
      for (int x = 0; x < 7; ++x) EXPECT_EQ((r >> (7 - x)) & 1, (r >> (1 + x)) & 1) << int(r);
      EXPECT_EQ(r & 1, 0);
    }
    // Bit masks for the columns: 0x10 is column 3, the middle; 0x60 is columns 1 and 2, part of
    // the left lobe; 0xFE is columns 0 to 6. Blank rows were left out above, so front() and back()
    // are the first and last rows with ink.
    EXPECT_EQ(ink.front() & 0x10, 0) << "two lobes with a notch between";
    EXPECT_NE(ink.front() & 0x60, 0);
    EXPECT_EQ(ink.back(), 0x10) << "one point at the bottom";
    EXPECT_EQ(*std::max_element(ink.begin(), ink.end()), 0xFE) << "seven pixels at its widest";
  }
}

TEST(Text, ControlCodesShowTheirGraphicCharacters) {
  for (ScreenMode mode : {ScreenMode::mode12, ScreenMode::mode13}) {
    for (int code = 1; code < 32; ++code) {
      const std::uint8_t* rows = glyph_rows(mode, static_cast<unsigned char>(code));
      bool inked = false;
      for (int y = 0; y < cell_height(mode); ++y) inked |= rows[y] != 0;
      EXPECT_TRUE(inked) << "code " << code;
    }
  }
  PlayText p;
  // Codes below 32 must be drawn like letters and not act as control codes, so the reader finds
  // the same four characters on the row.
  p.text.print_text("\x01\x03\x18\x1E");
  EXPECT_EQ(row_text(p.screen, 1), "\x01\x03\x18\x1E");
}

TEST(Text, LongTextFitsFromColumnThirtyOneAndWrapsFromSeventyThree) {
  PlayText p;
  p.text.locate_text(1, 31);
  p.text.print_text(std::string(42, 'a'));  // 50 columns left
  EXPECT_EQ(where(p.text), std::make_pair(1, 73));
  // Text that doesn't fit moves as a whole instead of being split: 30 characters against 8 free
  // columns start at column 1 of row 2.
  p.text.print_text(std::string(30, 'b'));  // only 8 left: to the next row first
  EXPECT_EQ(row_text(p.screen, 1), std::string(30, ' ') + std::string(42, 'a'));
  EXPECT_EQ(row_text(p.screen, 2), std::string(30, 'b'));
  EXPECT_EQ(where(p.text), std::make_pair(2, 31));
}

TEST(Text, TextExactlyAsLongAsTheRestOfTheRowStaysOnIt) {
  struct Case {
    int mode, column, length, first_row;
  };
  // From column 31 there are 80 - 30 = 50 columns left, so 50 characters stay and 51 move down; in
  // mode 13 column 30 leaves 11. The last case is longer than any row but starts at column 1,
  // where moving down would gain nothing, so it begins on row 1.
  for (const Case c :
       {Case{12, 31, 50, 1}, Case{12, 31, 51, 2}, Case{12, 80, 1, 1}, Case{12, 80, 2, 2},
        Case{13, 30, 11, 1}, Case{13, 30, 12, 2}, Case{12, 1, 81, 1}}) {
    Screen screen;
    ASSERT_EQ(screen.set_screen_mode(c.mode), Status::ok);
    Text text(screen);
    text.locate_text(1, static_cast<float>(c.column));
    text.print_text(std::string(static_cast<std::size_t>(c.length), 'z'));
    // Text that moved down starts at column 1, and find() counts from 0, hence the 1 taken off in
    // the check.
    const int start_column = c.first_row == 1 ? c.column : 1;
    EXPECT_EQ(row_text(screen, c.first_row).find('z'), static_cast<std::size_t>(start_column - 1))
        << "mode " << c.mode << " column " << c.column << " length " << c.length;
    if (c.first_row == 2) {
      EXPECT_EQ(row_text(screen, 1).find('z'), std::string::npos);
    }
  }
}

TEST(Text, TextLongerThanARowContinuesOnTheNext) {
  PlayText p;
  std::string long_text;
  for (int i = 0; i < 100; ++i) long_text += static_cast<char>('A' + i % 26);
  p.text.print_text(long_text);
  EXPECT_EQ(row_text(p.screen, 1), long_text.substr(0, 80));
  EXPECT_EQ(row_text(p.screen, 2), long_text.substr(80));
  // 80 of the 100 characters fill row 1 and 20 go on row 2, which leaves the cursor at column 21.
  EXPECT_EQ(where(p.text), std::make_pair(2, 21));
}

TEST(Text, ARunOfBlanksClearsItsCellsAndWrapsLikeCharactersOneByOne) {
  PlayText p;
  p.screen.fill_box(0, 0, 639, 479, 5);
  p.text.print_text(std::string(85, ' ') + "X");
  // 80 blanks fill row 1 and 5 go on row 2, so X sits in column 6 and the cursor in column 7.
  EXPECT_EQ(where(p.text), std::make_pair(2, 7));
  int left_lit = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 640; ++x) {
      // The five blanks on row 2 cover pixels 0 to 39. The X after them has ink, so it is left out
      // of the count.
      const bool blank_cell = y < 16 || x < 40;
      if (blank_cell && p.screen.pixel(x, y) != 0) ++left_lit;
    }
  EXPECT_EQ(left_lit, 0) << "every blank cell is attribute 0 all over";
  // The seventh cell still holds the solid colour 5, which the reader sees as the full block,
  // \xDB.
  EXPECT_EQ(row_text(p.screen, 2).substr(0, 7), "     X\xDB") << "the seventh cell is untouched";
  EXPECT_EQ(p.screen.pixel(48, 16), 5);
}

TEST(Text, FullRowLeavesTheCursorPastItsEnd) {
  PlayText p;
  p.text.print_text(std::string(80, '='));
  // Column 81 stands for a full row whose wrap is still to come. The next character causes the
  // wrap, while print_line moves down just once, from row 5 to row 6.
  EXPECT_EQ(where(p.text), std::make_pair(1, 81));
  p.text.print_text("x");
  EXPECT_EQ(row_text(p.screen, 2), "x");
  p.text.locate_text(5, 1);
  p.text.print_line(std::string(80, '-'));  // no empty row after a full one
  EXPECT_EQ(where(p.text), std::make_pair(6, 1));
}

TEST(Text, PrintLineMovesToTheStartOfTheNextRow) {
  PlayText p;
  p.text.locate_text(4, 10);
  p.text.print_line("Level");
  EXPECT_EQ(where(p.text), std::make_pair(5, 1));
  p.text.print_text("next");
  EXPECT_EQ(row_text(p.screen, 4), "         Level");
  EXPECT_EQ(row_text(p.screen, 5), "next");
}

TEST(Text, PrintZoneMovesToTheNextFourteenColumnZone) {
  PlayText p;
  // The blanks after an item number 14 - ((column - 1) mod 14). After the 13 Cs the cursor is at
  // 42, and 41 mod 14 = 13 leaves a single blank, so D starts at 43.
  for (const char* item : {"A", "BB", "CCCCCCCCCCCCC", "D", "E", "F"}) p.text.print_zone(item);
  // Zones at 1, 15, 29, 43, 57, 71; a 13-letter item ends at column 42.
  EXPECT_EQ(row_text(p.screen, 1), "A             BB            CCCCCCCCCCCCC D             E");
  // After "E" in zone 57 only 23 columns remain, fewer than 13 blanks + 14: next row.
  EXPECT_EQ(row_text(p.screen, 2), "F");
  EXPECT_EQ(where(p.text), std::make_pair(2, 15));
}

TEST(Text, PrintZoneEndingAtColumnSeventyGoesToTheNextRow) {
  PlayText p;
  p.text.locate_text(3, 60);
  // Column 70 needs 1 blank to reach 71 and then a whole zone of 14, which is 15 columns, but only
  // 11 are left. The cursor goes to the next row.
  p.text.print_zone("0123456789");  // ends with the cursor at column 70
  EXPECT_EQ(where(p.text), std::make_pair(4, 1));
  p.text.locate_text(3, 50);
  p.text.print_zone("abc");  // column 53: 14 - (52 mod 14) = 4 blanks, 28 columns left
  EXPECT_EQ(where(p.text), std::make_pair(3, 57));
}

TEST(Text, PrintZoneAfterAnItemFillingItsZoneSkipsAWholeZone) {
  PlayText p;
  p.text.print_zone("12345678901234");  // ends at column 15: 14 - (14 mod 14) = 14 blanks
  EXPECT_EQ(where(p.text), std::make_pair(1, 29));
  p.text.locate_text(2, 43);
  p.text.print_zone("x");  // column 44: 13 blanks, 37 columns were free
  EXPECT_EQ(where(p.text), std::make_pair(2, 57));
  p.text.print_zone("y");  // column 58: 13 blanks would need 27 free, 23 are
  EXPECT_EQ(where(p.text), std::make_pair(3, 1));
}

TEST(Text, LocateAndColourRefuseOutsideTheirRanges) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  Screen s;
  Text t(s);
  s.set_screen_mode(12);
  t.locate_text(5, 6);
  // 0.5 rounds to even, to row 0, and is refused. NaN and 1e30 need refusing before any
  // conversion, since turning a float that an int can't hold into one is undefined in C++.
  for (auto [row, column] : std::vector<std::pair<float, float>>{
           {31, 1}, {0, 1}, {1, 81}, {1, 0}, {nan, 1}, {1, nan}, {1e30f, 1}, {0.5f, 1}}) {
    EXPECT_EQ(t.locate_text(row, column), Status::refused) << row << "," << column;
  }
  // A refused call changes nothing: the cursor is still where the last good call put it, and
  // further down the attribute is still 15.
  EXPECT_EQ(where(t), std::make_pair(5, 6));
  EXPECT_EQ(t.locate_text(30, 80), Status::ok);
  EXPECT_EQ(t.locate_text(1.5f, 2.5f), Status::ok);  // halves to even: row 2, column 2
  EXPECT_EQ(where(t), std::make_pair(2, 2));
  EXPECT_EQ(t.set_text_color(16), Status::refused);
  EXPECT_EQ(t.set_text_color(-1), Status::refused);
  EXPECT_EQ(t.set_text_color(nan), Status::refused);
  EXPECT_EQ(t.cursor().attribute, 15);
  s.set_screen_mode(13);
  EXPECT_EQ(t.locate_text(26, 1), Status::refused);
  EXPECT_EQ(t.locate_text(1, 41), Status::refused);
  EXPECT_EQ(t.locate_text(25, 40), Status::ok);
  // The colour limit follows the mode: 15 is the highest in mode 12, 255 in mode 13.
  EXPECT_EQ(t.set_text_color(255), Status::ok);
  EXPECT_EQ(t.set_text_color(256), Status::refused);
}

TEST(Text, StartScreenScrollsLikeAConsole) {
  Screen s;
  Text t(s);
  for (int i = 1; i <= 26; ++i) t.print_line("line " + std::to_string(i));
  // Row 25 was written last; the 26th line scrolled everything up one row.
  EXPECT_EQ(row_text(s, 1), "line 2");
  EXPECT_EQ(row_text(s, 24), "line 25");
  EXPECT_EQ(row_text(s, 25), "line 26");
  t.print_text("? ");
  EXPECT_EQ(row_text(s, 1), "line 3");
  EXPECT_EQ(row_text(s, 25), "?");
}

TEST(Text, LastRowOfThePlayScreenDoesNotScrollUntilMoreIsPrinted) {
  PlayText p;
  p.text.print_text("status");
  p.text.locate_text(30, 1);
  // Ending a line on row 30 must leave the picture alone, or a status line at the bottom would
  // push the top row off the screen.
  p.text.print_line("bottom");
  EXPECT_EQ(row_text(p.screen, 1), "status");
  EXPECT_EQ(row_text(p.screen, 30), "bottom");
  p.text.print_text("more");  // output below the last row scrolls, never writes outside
  EXPECT_EQ(row_text(p.screen, 29), "bottom");
  EXPECT_EQ(row_text(p.screen, 30), "more");
}

TEST(Text, ModeSwitchAndClearResetTheCursor) {
  PlayText p;
  p.text.set_text_color(4);
  p.text.locate_text(9, 9);
  // Clearing sends the cursor home but keeps the colour; a mode switch resets the colour to 15 as
  // well. Both calls go to the screen, not to the text object.
  p.screen.clear_screen();
  EXPECT_EQ(where(p.text), std::make_pair(1, 1));
  EXPECT_EQ(p.text.cursor().attribute, 4);
  p.text.locate_text(9, 9);
  p.screen.set_screen_mode(13);
  EXPECT_EQ(where(p.text), std::make_pair(1, 1));
  EXPECT_EQ(p.text.cursor().attribute, 15);
}

TEST(ScreenReader, ReadsAnyInkAndMarksUnknownCells) {
  PlayText p;
  p.text.set_text_color(9);
  p.text.print_text("Hi ");
  p.text.set_text_color(1);
  p.text.print_text("there");
  // Pixel x = 83 lies in column 11. Columns 9 and 10 are empty and read as blanks, and a cell that
  // matches no character reads as '?'.
  p.screen.plot_point(8 * 10 + 3, 5, 7);  // a stray pixel in an empty cell
  EXPECT_EQ(row_text(p.screen, 1), "Hi there  ?");
  EXPECT_EQ(row_text(p.screen, 2), "");
  // Row 31 is outside the 30-row grid and reads as empty text.
  EXPECT_EQ(row_text(p.screen, 31), "");
  EXPECT_EQ(test::cell_char(p.screen, 1, 2), 'i');
}

}  // namespace
}  // namespace kv

// What the window lays over the picture: a notice that goes after about two seconds,
// the replay's mark with its speed, and where their boxes lie in the picture.
#include "platform/window/window_overlay.h"

#include <gtest/gtest.h>

#include "platform/window/overlay_state.h"
#include "platform/window/warning_box.h"

namespace kv {
namespace {

// Edges may touch: a box whose right or bottom edge is flush with the picture's still counts as
// inside.
bool inside(const BannerPiece::Rect& r, const PresentLayout& l) {
  return r.x >= l.x && r.y >= l.y && r.x + r.w <= l.x + l.width && r.y + r.h <= l.y + l.height;
}

// The time is passed in, so no test waits. The second notice, said at 11.9, starts the two seconds
// afresh: it still stands at 13.8 and is gone at 13.9, though the first would have ended at 12.0.
TEST(WindowOverlay, ANoticeStaysAboutTwoSecondsAndTheNextTakesItsPlace) {
  OverlayState state;
  state.notice("Sound off", 10.0);
  EXPECT_EQ(state.at(10.0).notice, "Sound off");
  EXPECT_EQ(state.at(11.9).notice, "Sound off");
  state.notice("Sound on", 11.9);
  EXPECT_EQ(state.at(13.8).notice, "Sound on");
  EXPECT_EQ(state.at(13.9).notice, "");
  state.mark_replay(4.0);
  state.set_paused(true);
  // The pause and the replay's mark have no end of their own: long after the last notice went,
  // both still stand.
  EXPECT_EQ(state.at(100.0), (WindowOverlay{true, "", "REPLAY 4x", "", {}, {}}));
}

// A warning is given without a time, so its eight seconds run from the first look that finds it.
// The first two are seen at 5.0 and would go at 13.0; the third, seen at 12.9, keeps all three
// until 20.9.
TEST(WindowOverlay, WarningsShowTogetherForEightSecondsAfterTheLastBesideTheNotices) {
  OverlayState state;
  state.warn("cannot read the settings");
  state.warn("no sound device");
  EXPECT_EQ(state.at(5.0).warning, "cannot read the settings\nno sound device");
  state.notice("Sound off", 6.0);
  // The notice of 6.0 has had its two seconds, while the warnings beside it go on: neither clock
  // moves the other.
  EXPECT_EQ(state.at(8.0).notice, "");
  EXPECT_EQ(state.at(12.9).warning, "cannot read the settings\nno sound device");
  state.warn("cannot write the settings");
  EXPECT_EQ(state.at(12.9).warning,
            "cannot read the settings\nno sound device\ncannot write the settings");
  EXPECT_EQ(state.at(20.8).warning,
            "cannot read the settings\nno sound device\ncannot write the settings");
  EXPECT_EQ(state.at(20.9).warning, "");
  // Once the warnings have gone, a new one starts a fresh list and does not bring the old ones
  // back.
  state.warn("cannot write the settings");
  EXPECT_EQ(state.at(30.0).warning, "cannot write the settings");
}

TEST(WindowOverlay, AWarningIsBrokenIntoLinesAtItsBlanks) {
  struct Case {
    const char* text;
    // The width is counted in letters; most is the greatest number of lines.
    std::size_t width, most;
    std::vector<std::string> lines;
  };
  // A word longer than the width is cut at the width: the path's 24 letters give two lines of 12.
  // Text beyond the last line allowed is replaced by three dots, which count in the width: "four
  // five" would fill 9 letters, but "six" is still to come, so "four f..." is shown. A line break
  // in the text always starts a new line, and empty lines are dropped.
  const Case cases[] = {
      {"short", 10, 3, {"short"}},
      {"one two three four", 9, 3, {"one two", "three", "four"}},
      {"  blanks   between  ", 8, 3, {"blanks", "between"}},
      {"C:\\users\\player\\settings (a folder)",
       12,
       4,
       {"C:\\users\\pla", "yer\\settings", "(a folder)"}},
      {"one two three four five", 9, 2, {"one two", "three..."}},
      {"first\nsecond line", 20, 3, {"first", "second line"}},
      {"a\n\nb", 20, 3, {"a", "b"}},
      {"one two\nthree four five six", 9, 3, {"one two", "three", "four f..."}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapped_lines(c.text, c.width, c.most), c.lines) << c.text;
}

TEST(WindowOverlay, AWarningLiesInLinesBelowTheNotice) {
  const PresentLayout l{80, 0, 1280, 960, 2, 2, true};
  const std::string why =
      "cannot read the settings in C:\\users\\player\\AppData\\Roaming\\"
      "kestravondel\\settings (it is a folder): using the defaults, and this "
      "run's settings are not remembered";
  const OverlayPieces o = overlay_pieces(l, {false, "Sound off", "", why, {}, {}});
  ASSERT_EQ(o.boxes.size(), 2u);
  // With no pause and no replay, the notice's box comes first and the warning's second.
  const BannerPiece::Rect notice = o.boxes[0], warning = o.boxes[1];
  EXPECT_GE(warning.y, notice.y + notice.h);  // below the notice, centred
  EXPECT_EQ(warning.x + warning.w / 2, l.x + l.width / 2);
  EXPECT_TRUE(inside(warning, l));
  // Three lines of the 8x16 font at two window pixels a font pixel, in its box.
  EXPECT_EQ(warning.h, 3 * 16 * 2 + 2 * (4 + 1) * 2);
  // A tall enough box does not prove that its last line is drawn, so this counts the pieces in the
  // text's yellow that start below the margin (10) and the first two lines (64).
  int last_line_letters = 0;
  for (const BannerPiece& p : o.pieces)
    if (p.colour.r == 255 && p.colour.g == 255 && p.colour.b == 85 &&
        p.rect.y >= warning.y + 10 + 2 * 32)
      ++last_line_letters;
  EXPECT_GT(last_line_letters, 0);
  // Each warning on lines of its own.
  const BannerPiece::Rect two =
      overlay_pieces(l, {false, "", "", "no sound\nno settings", {}, {}}).boxes[0];
  // The box follows its text: two lines give a height of 84, and the 11 letters of "no settings",
  // the longer line, give a width of 196.
  EXPECT_EQ(two.h, 2 * 16 * 2 + 2 * (4 + 1) * 2);
  EXPECT_EQ(two.w, 11 * 8 * 2 + 2 * (4 + 1) * 2);
}

TEST(WindowOverlay, TheMarkSaysTheReplaysSpeed) {
  // Normal speed is given no number, and a fraction is written without trailing zeros.
  const std::pair<double, const char*> cases[] = {{1.0, "REPLAY"},
                                                  {4.0, "REPLAY 4x"},
                                                  {0.5, "REPLAY 0.5x"},
                                                  {16.0, "REPLAY 16x"},
                                                  {0.25, "REPLAY 0.25x"}};
  for (const auto& [speed, mark] : cases) EXPECT_EQ(replay_mark(speed), mark) << speed;
}

TEST(WindowOverlay, EachBoxLiesInThePictureWhereItBelongs) {
  // A 4:3 picture in a wider window, twice the play screen's size.
  const PresentLayout l{80, 0, 1280, 960, 2, 2, true};
  // The picture has room for 80 letters of 8 font pixels, so a path of over 200 must be shortened
  // for its box to stay inside.
  const std::string long_path =
      "screenshot written to /home/player/" + std::string(200, 'x') + ".png";
  const OverlayPieces o = overlay_pieces(l, {true, long_path, "REPLAY 0.5x", "", {}, {}});
  ASSERT_EQ(o.boxes.size(), 3u);
  for (const BannerPiece::Rect& box : o.boxes) EXPECT_TRUE(inside(box, l));
  for (const BannerPiece& p : o.pieces) EXPECT_TRUE(inside(p.rect, l));
  // The order of the boxes is fixed: banner, notice, mark. The checks below rely on it.
  const BannerPiece::Rect banner = o.boxes[0], notice = o.boxes[1], mark = o.boxes[2];
  EXPECT_EQ(banner.x + banner.w / 2, l.x + l.width / 2);  // the banner in the middle
  EXPECT_EQ(notice.y, 40);                                // the notice under the status row
  EXPECT_EQ(notice.x + notice.w / 2, l.x + l.width / 2);
  EXPECT_GT(mark.x, l.x + l.width * 3 / 4);  // the mark in the bottom right corner,
  EXPECT_GT(mark.y, 2 * 460);                // below where the ship flies
  // An overlay with nothing to say draws nothing, not even an empty box.
  EXPECT_EQ(overlay_pieces(l, {}).pieces.size(), 0u);
}

// A Windows screenshot's line is longer than the picture is wide: it still says what
// happened and the file's name.
TEST(WindowOverlay, ATooLongNoticeKeepsItsStartAndItsEnd) {
  const PresentLayout l{0, 0, 640, 480, 1, 1, true};
  const OverlayPieces long_line = overlay_pieces(
      l, {false,
          "screenshot written to C:\\users\\Ann Lee\\Pictures\\kestravondel-20270102-151200.png",
          "",
          "",
          {},
          {}});
  // The expected text is itself given as a notice, short enough to be drawn whole: 72 letters
  // where the line above has 80. The first 24 letters and the last 45 are kept, with three dots
  // between them.
  const OverlayPieces shown = overlay_pieces(
      l, {false,
          "screenshot written to C:...Lee\\Pictures\\kestravondel-20270102-151200.png",
          "",
          "",
          {},
          {}});
  // The sizes must agree first, or the loop would read past the end of the shorter list.
  ASSERT_EQ(long_line.pieces.size(), shown.pieces.size());
  for (std::size_t i = 0; i < shown.pieces.size(); ++i) {
    EXPECT_EQ(long_line.pieces[i].rect.x, shown.pieces[i].rect.x);
    EXPECT_EQ(long_line.pieces[i].rect.y, shown.pieces[i].rect.y);
  }
}

TEST(WindowOverlay, TextOutsideTheCodePageShowsAsQuestionMarks) {
  const PresentLayout l{0, 0, 640, 480, 1, 1, true};
  // One box each: "a\x01€" and "a??" draw the same letters.
  const OverlayPieces odd = overlay_pieces(l, {false, "a\x01\xe2\x82\xac", "", "", {}, {}});
  const OverlayPieces plain = overlay_pieces(l, {false, "a??", "", "", {}, {}});
  ASSERT_EQ(odd.pieces.size(), plain.pieces.size());
  for (std::size_t i = 0; i < odd.pieces.size(); ++i) {
    EXPECT_EQ(odd.pieces[i].rect.x, plain.pieces[i].rect.x);
    EXPECT_EQ(odd.pieces[i].rect.y, plain.pieces[i].rect.y);
  }
}

}  // namespace
}  // namespace kv

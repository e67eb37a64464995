// The picture drawn by the processor into a window's own 32-bit pixels: every colour
// where the window's pixel format holds it, the bars black, and after the first
// picture only what the screen changed drawn and sent.
#include "platform/window/framebuffer_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "tests/support/test_names.h"

namespace kv {
namespace {

// A 1400x960 window: the play screen twice its size, with bars 60 pixels wide.
struct Window {
  // The pixels start as 0x12345678, a value no test expects, so one the picture failed to draw
  // shows up. A row is width * 4 bytes, with no padding.
  explicit Window(PixelFormat32 format = {}, int width = 1400, int height = 960)
      : pixels(static_cast<std::size_t>(width) * height, 0x12345678u),
        into{reinterpret_cast<std::uint8_t*>(pixels.data()), width, height, width * 4, format} {}
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * into.width + x];
  }
  // Must stay declared before into, which points into this vector and is initialised after it. A
  // copied Window would still point at the first one's pixels.
  std::vector<std::uint32_t> pixels;
  WindowPixels into;
};

Screen play_screen() {
  Screen s;
  s.set_screen_mode(12);
  return s;
}

bool same(const BannerPiece::Rect& a, const BannerPiece::Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The format gives the shifts of red, green and blue, then bits set in each pixel. Attribute 14 is
// red FF, green FF, blue 55: shifts 16, 8, 0 make 0x00FFFF55, while 0, 8, 16 with the top byte set
// make 0xFF55FFFF.
struct FormatCase {
  const char* what;
  PixelFormat32 format;
  std::uint32_t yellow, black;  // attribute 14 and the bars, as the window holds them
};

class FramebufferColours : public ::testing::TestWithParam<FormatCase> {};

// A new picture has drawn nothing yet, so its first draw covers the window, bars included. Screen
// point 0,0 becomes the 2x2 block from 60,0 to 61,1; x 62 is the next point and x 59 the last
// column of the bar.
TEST_P(FramebufferColours, PutsEachColourWhereTheWindowHoldsIt) {
  const FormatCase& c = GetParam();
  Screen s = play_screen();
  s.plot_point(0, 0, 14);
  Window w(c.format);
  FramebufferPicture picture;
  const std::vector<BannerPiece::Rect> parts = picture.draw(s, {}, w.into);
  EXPECT_TRUE(picture.drew_whole()) << c.what;
  ASSERT_EQ(parts.size(), 1u) << c.what;
  EXPECT_TRUE(same(parts[0], {0, 0, 1400, 960})) << c.what;
  for (const auto& [x, y] : {std::pair{60, 0}, {61, 0}, {60, 1}, {61, 1}})
    EXPECT_EQ(w.at(x, y), c.yellow) << c.what << " at " << x << "," << y;
  EXPECT_EQ(w.at(62, 0), c.black) << c.what;
  EXPECT_EQ(w.at(59, 0), c.black) << c.what << ": the bar";
  EXPECT_EQ(w.at(1399, 959), c.black) << c.what << ": the bar";
}

INSTANTIATE_TEST_SUITE_P(
    Table, FramebufferColours,
    ::testing::Values(FormatCase{"X11 and Windows: 0x00RRGGBB", {16, 8, 0, 0}, 0x00FFFF55u, 0},
                      FormatCase{"red lowest, opaque alpha on top",
                                 {0, 8, 16, 0xFF000000u},
                                 0xFF55FFFFu,
                                 0xFF000000u}),
    test::NamedByWhat{});

// The first draw uses up the whole-window update, so the second has just the new point to send.
// Point 10,20 lands at 60 + 10 * 2 = 80 across and 20 * 2 = 40 down, two pixels each way.
TEST(FramebufferPicture, SendsOnlyWhatTheScreenChanged) {
  Screen s = play_screen();
  Window w;
  FramebufferPicture picture;
  picture.draw(s, {}, w.into);
  s.plot_point(10, 20, 9);
  const std::vector<BannerPiece::Rect> parts = picture.draw(s, {}, w.into);
  EXPECT_FALSE(picture.drew_whole());
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_TRUE(same(parts[0], {80, 40, 2, 2}));
  EXPECT_EQ(w.at(80, 40), 0x005555FFu);
  EXPECT_EQ(w.at(81, 41), 0x005555FFu);
  EXPECT_EQ(w.at(82, 40), 0u);
  // The draw before took the change with it, so the same screen gives no parts.
  EXPECT_TRUE(picture.draw(s, {}, w.into).empty()) << "nothing new";
}

// The order of the draws matters, as each is judged against the one before. Each cause of a full
// redraw comes alone: the overlay is already gone before forget, and the draw after forget leaves
// the new size as the only difference.
TEST(FramebufferPicture, DrawsEverythingAgainWhenTheWindowLostIt) {
  Screen s = play_screen();
  Window w, bigger({}, 1600, 1200);
  FramebufferPicture picture;
  picture.draw(s, {}, w.into);
  picture.draw(s, WindowOverlay{true, "", "", "", {}, {}}, w.into);
  EXPECT_TRUE(picture.drew_whole()) << "the pause banner laid over";
  // The same banner again is no change, so a paused window is not redrawn in full each time.
  picture.draw(s, WindowOverlay{true, "", "", "", {}, {}}, w.into);
  EXPECT_FALSE(picture.drew_whole());
  picture.draw(s, {}, w.into);
  EXPECT_TRUE(picture.drew_whole()) << "the banner taken away";
  picture.forget();
  picture.draw(s, {}, w.into);
  EXPECT_TRUE(picture.drew_whole()) << "exposed";
  const std::vector<BannerPiece::Rect> parts = picture.draw(s, {}, bigger.into);
  EXPECT_TRUE(picture.drew_whole()) << "another size";
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_TRUE(same(parts[0], {0, 0, 1600, 1200}));
  // This window's pixels also began as 0x12345678, so 0 in the corner proves it was painted.
  EXPECT_EQ(bigger.at(0, 0), 0u) << "the new window's bars";
}

}  // namespace
}  // namespace kv

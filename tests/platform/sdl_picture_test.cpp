// How the screen becomes the window's picture: 4:3 at any window size, black bars,
// whole-number enlargement for sharp pixels, and the palette's colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/sdl/frame_convert.h"
#include "platform/sdl/present_layout.h"

namespace kv {
namespace {

// Rows are filled by position: window size, then game screen size, then the whole expected layout,
// so the field order here must match the table below.
struct LayoutCase {
  const char* what;
  int window_w, window_h, screen_w, screen_h;
  PresentLayout want;
};

class PictureLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PictureLayout, KeepsTheMonitorsShape) {
  const LayoutCase& c = GetParam();
  const PresentLayout l = layout_picture(c.window_w, c.window_h, c.screen_w, c.screen_h);
  EXPECT_EQ(l.x, c.want.x) << c.what;
  EXPECT_EQ(l.y, c.want.y) << c.what;
  EXPECT_EQ(l.width, c.want.width) << c.what;
  EXPECT_EQ(l.height, c.want.height) << c.what;
  EXPECT_EQ(l.scale_x, c.want.scale_x) << c.what;
  EXPECT_EQ(l.scale_y, c.want.scale_y) << c.what;
  EXPECT_EQ(l.exact, c.want.exact) << c.what;
}

// Full HD worked through: the height is the limit, so the width is 1080 * 4 / 3 = 1440 and x is
// (1920 - 1440) / 2 = 240. 1440 / 640 is 2.25, which becomes scale 3, and exact is false because 3
// * 640 is not 1440. For the 320x200 screen 960 / 200 = 4.8 gives scale_y 5. A window with no room
// still expects scale 1, not 0.
const LayoutCase kLayouts[] = {
    {"play screen, twice its size", 1280, 960, 640, 480, {0, 0, 1280, 960, 2, 2, true}},
    {"play screen as it is", 640, 480, 640, 480, {0, 0, 640, 480, 1, 1, true}},
    {"wider window: bars left and right", 1400, 960, 640, 480, {60, 0, 1280, 960, 2, 2, true}},
    {"taller window: bars above and below", 1280, 1024, 640, 480, {0, 32, 1280, 960, 2, 2, true}},
    {"full HD: enlarged 3 times, then shrunk a little",
     1920,
     1080,
     640,
     480,
     {240, 0, 1440, 1080, 3, 3, false}},
    {"between whole sizes", 1000, 750, 640, 480, {0, 0, 1000, 750, 2, 2, false}},
    {"title screen stretched to 4:3", 1280, 960, 320, 200, {0, 0, 1280, 960, 4, 5, false}},
    {"text screen stretched to 4:3", 1280, 960, 640, 400, {0, 0, 1280, 960, 2, 3, false}},
    {"smaller than the screen", 320, 240, 640, 480, {0, 0, 320, 240, 1, 1, false}},
    {"a window with no room", 0, 0, 640, 480, {0, 0, 0, 0, 1, 1, false}},
};

INSTANTIATE_TEST_SUITE_P(Table, PictureLayout, ::testing::ValuesIn(kLayouts));

// Widening has to reach 255 at 63; multiplying by 4 alone would stop at 252. 21 is a third of 63
// and lands on 85, a third of 255.
TEST(PaletteColours, SixBitComponentsSpanTheFullEightBitRange) {
  EXPECT_EQ(widen_component(0), 0);
  EXPECT_EQ(widen_component(21), 85);   // the dark grey and the bright colours' low part
  EXPECT_EQ(widen_component(42), 170);  // the standard colours' full part
  EXPECT_EQ(widen_component(63), 255);
}

// Each colour is its attribute number plus a mark, so the test sees which attribute
// went where.
ColourTable marked_colours() {
  ColourTable t{};
  for (std::uint32_t i = 0; i < t.size(); ++i) t[i] = 0xAB000000u | i;
  return t;
}

TEST(FrameConversion, EveryPixelGoesThroughThePalette) {
  Screen s;
  s.set_screen_mode(12);
  s.plot_point(0, 0, 14);
  s.plot_point(639, 479, 9);
  std::vector<std::uint32_t> out(640 * 480, 0);
  convert_frame(s, marked_colours(), out.data(), 640 * 4);
  EXPECT_EQ(out[0], 0xAB00000Eu);
  EXPECT_EQ(out[1], 0xAB000000u);
  EXPECT_EQ(out[640 * 480 - 1], 0xAB000009u);
}

TEST(FrameConversion, EnlargesEachPixelToAnEvenBlockAndKeepsThePitch) {
  Screen s;
  s.set_screen_mode(13);  // 320x200
  s.plot_point(1, 1, 200);
  const int scale_x = 3, scale_y = 2, pitch_pixels = 320 * scale_x + 8;  // rows padded
  std::vector<std::uint32_t> out(static_cast<std::size_t>(pitch_pixels) * 200 * scale_y, 0);
  convert_frame(s, marked_colours(), out.data(), pitch_pixels * 4, scale_x, scale_y);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 9; ++x) {
      // Source pixel (1, 1), enlarged 3 across and 2 down, covers x 3 to 5 and y 2 to 3. Its
      // attribute 200 is 0xC8 in the expected colour.
      const bool inside = x >= 3 && x < 6 && y >= 2 && y < 4;
      EXPECT_EQ(out[static_cast<std::size_t>(y) * pitch_pixels + x],
                inside ? 0xAB0000C8u : 0xAB000000u)
          << "at " << x << "," << y;
    }
  }
  // Index 967 is the last of the 8 padding pixels that follow the 960 picture pixels of row 0.
  // Converted pixels carry the 0xAB mark, so a plain 0 shows that nothing was written there.
  EXPECT_EQ(out[static_cast<std::size_t>(pitch_pixels) - 1], 0u) << "padding left alone";
}

}  // namespace
}  // namespace kv

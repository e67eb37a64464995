// How the screen becomes the window's picture: 4:3 at any window size, black bars,
// whole-number enlargement for sharp pixels, and the palette's colours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/display.h"
#include "platform/window/frame_changes.h"
#include "platform/window/frame_convert.h"
#include "platform/window/picture_scaler.h"
#include "platform/window/present_layout.h"
#include "tests/support/test_names.h"

namespace kv {
namespace {

// The fields of want are x, y, width, height, scale_x, scale_y and exact. The scales are the
// whole-number enlargement made first, and exact says that the enlargement already has the
// picture's size on both axes, so no smoothing is needed.
struct LayoutCase {
  const char* what;
  int window_w, window_h, screen_w, screen_h;
  PresentLayout want;
};

// Each field is compared by itself, so a failure tells which one is off and in which row.
void expect_layout(const PresentLayout& l, const LayoutCase& c) {
  EXPECT_EQ(l.x, c.want.x) << c.what;
  EXPECT_EQ(l.y, c.want.y) << c.what;
  EXPECT_EQ(l.width, c.want.width) << c.what;
  EXPECT_EQ(l.height, c.want.height) << c.what;
  EXPECT_EQ(l.scale_x, c.want.scale_x) << c.what;
  EXPECT_EQ(l.scale_y, c.want.scale_y) << c.what;
  EXPECT_EQ(l.exact, c.want.exact) << c.what;
}

class PictureLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PictureLayout, KeepsTheMonitorsShape) {
  const LayoutCase& c = GetParam();
  expect_layout(layout_picture(c.window_w, c.window_h, c.screen_w, c.screen_h), c);
}

// In full HD the height is the limit: 1080 rows allow 1440 columns at 4:3, which leaves (1920 -
// 1440) / 2 = 240 on the left. 1440 / 640 is 2.25, so the scale is rounded up to 3 and the result
// shrunk. The title screen needs 4 across but 4.8 down, hence 4 and 5 and not exact.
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

INSTANTIATE_TEST_SUITE_P(Table, PictureLayout, ::testing::ValuesIn(kLayouts), test::NamedByWhat{});

class WholeMultiplesLayout : public ::testing::TestWithParam<LayoutCase> {};

// The last argument, true, asks for whole multiples only, so the picture may end up smaller than
// the window on both axes.
TEST_P(WholeMultiplesLayout, EnlargesOnlyByWholeNumbersInABlackBorder) {
  const LayoutCase& c = GetParam();
  expect_layout(layout_picture(c.window_w, c.window_h, c.screen_w, c.screen_h, true), c);
}

// Here the factors are rounded down. Full HD gives 2 by 2, so 1280 by 960 with borders of 320 and
// 60. The title screen in 1280 by 960 takes 4 across and 4 down instead of 4.8, which makes it 800
// high with 80 above and gives up 4:3. Where even one whole size does not fit, the ordinary fitted
// layout is used.
const LayoutCase kWholeLayouts[] = {
    {"play screen, twice its size", 1280, 960, 640, 480, {0, 0, 1280, 960, 2, 2, true}},
    {"1600x1200: twice, not two and a half",
     1600,
     1200,
     640,
     480,
     {160, 120, 1280, 960, 2, 2, true}},
    {"full HD: 2 times, bordered all round",
     1920,
     1080,
     640,
     480,
     {320, 60, 1280, 960, 2, 2, true}},
    {"title screen: each axis its own whole factor",
     1280,
     960,
     320,
     200,
     {0, 80, 1280, 800, 4, 4, true}},
    {"title screen where 4:3 is whole", 1600, 1200, 320, 200, {0, 0, 1600, 1200, 5, 6, true}},
    {"smaller than the screen: fitted after all",
     320,
     240,
     640,
     480,
     {0, 0, 320, 240, 1, 1, false}},
    {"a window with no room", 0, 0, 640, 480, {0, 0, 0, 0, 1, 1, false}},
};

INSTANTIATE_TEST_SUITE_P(Table, WholeMultiplesLayout, ::testing::ValuesIn(kWholeLayouts),
                         test::NamedByWhat{});

// The scale is 255 / 63, so 21 becomes 85 and 63 reaches 255. Shifting left by two bits would stop
// at 252 and leave white slightly dark.
TEST(PaletteColours, SixBitComponentsSpanTheFullEightBitRange) {
  EXPECT_EQ(component_8bit(0), 0);
  EXPECT_EQ(component_8bit(21), 85);   // the dark grey and the bright colours' low part
  EXPECT_EQ(component_8bit(42), 170);  // the standard colours' full part
  EXPECT_EQ(component_8bit(63), 255);
}

// Each colour is its attribute number plus a mark, so the test sees which attribute
// went where.
ColourTable marked_colours() {
  // The high byte 0xAB tells a pixel written with attribute 0 from one never written, since the
  // tests start their buffers at zero.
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
  // The pitch is given in bytes, four for each pixel. The untouched pixel at out[1] must also
  // carry the mark, which shows that the background goes through the table too.
  convert_frame(s, marked_colours(), out.data(), 640 * 4);
  EXPECT_EQ(out[0], 0xAB00000Eu);
  EXPECT_EQ(out[1], 0xAB000000u);
  EXPECT_EQ(out[640 * 480 - 1], 0xAB000009u);
}

TEST(FrameConversion, EnlargesEachPixelToAnEvenBlockAndKeepsThePitch) {
  Screen s;
  s.set_screen_mode(13);  // 320x200
  s.plot_point(1, 1, 200);
  // A row is 320 * 3 + 8 = 968 pixels long, so a conversion that took the picture's width for the
  // pitch would slant the rows.
  const int scale_x = 3, scale_y = 2, pitch_pixels = 320 * scale_x + 8;  // rows padded
  std::vector<std::uint32_t> out(static_cast<std::size_t>(pitch_pixels) * 200 * scale_y, 0);
  convert_frame(s, marked_colours(), out.data(), pitch_pixels * 4, scale_x, scale_y);
  // Screen pixel (1,1) must fill columns 3 to 5 and rows 2 to 3, and the check runs one block
  // beyond it on each side. 0xC8 is attribute 200.
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 9; ++x) {
      const bool inside = x >= 3 && x < 6 && y >= 2 && y < 4;
      EXPECT_EQ(out[static_cast<std::size_t>(y) * pitch_pixels + x],
                inside ? 0xAB0000C8u : 0xAB000000u)
          << "at " << x << "," << y;
    }
  }
  // Index 967 is the last padding pixel of the first row, still at its starting zero.
  EXPECT_EQ(out[static_cast<std::size_t>(pitch_pixels) - 1], 0u) << "padding left alone";
}

// Colours far apart in every channel, so a blend shows in each of them.
ColourTable spread_colours() {
  // Attribute 1, for example, gets red 97, green 93 and blue 224. The blue subtraction may wrap
  // below zero, which does no harm: unsigned wrapping keeps the remainder by 256 right.
  ColourTable t{};
  for (std::uint32_t i = 0; i < t.size(); ++i)
    t[i] = 0xFF000000u | ((i * 97u) % 256u) << 16 | ((i * 53u + 40u) % 256u) << 8 |
           ((255u - i * 31u) % 256u);
  return t;
}

// A screen where neighbouring pixels differ: stripes of every attribute both ways.
Screen striped(int mode, int shift = 0) {
  // A step to the right changes the attribute by 5 and a step down by 3, both modulo 16, so two
  // pixels side by side or one above the other are never alike and every seam shows.
  Screen s;
  s.set_screen_mode(mode);
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      s.plot_point(static_cast<float>(x), static_cast<float>(y),
                   static_cast<float>((x * 5 + y * 3 + shift) % 16));
  return s;
}

std::vector<std::uint32_t> whole_picture(const Screen& s, const PresentLayout& l,
                                         const ColourTable& colours) {
  // A new scaler draws the full screen into an empty buffer, so nothing from an earlier drawing
  // can help. The area's corners are inclusive, hence the minus one, and the buffer holds the
  // picture alone, without the black bars.
  PictureScaler scaler;
  scaler.set_layout(l, s.width(), s.height());
  std::vector<std::uint32_t> out(static_cast<std::size_t>(l.width) * l.height, 0);
  scaler.draw(s, colours, {0, 0, s.width() - 1, s.height() - 1}, out.data(), l.width * 4);
  return out;
}

// The picture made the long way: each screen pixel enlarged to a scale_x by scale_y
// block, then that image sampled at each picture pixel's centre between its four
// nearest pixels.
std::uint32_t reference_pixel(const Screen& s, const PresentLayout& l, const ColourTable& colours,
                              int px, int py, int channel) {
  const int ew = s.width() * l.scale_x, eh = s.height() * l.scale_y;
  // Maps the centre of a picture pixel to the enlarged image and returns the weight of the next
  // pixel. With 1920 columns shrunk to 1440, column 2 lands at 2.5 * 4 / 3 - 0.5 = 2.83: i is 2
  // and the weight 0.83, a blend over the seam between screen pixels 0 and 1.
  const auto sample = [&](double at, int enlarged, int picture, int& i) {
    double u = std::max(0.0, (at + 0.5) * enlarged / picture - 0.5);
    i = std::min(static_cast<int>(u), enlarged - 1);
    // The last enlarged pixel has no neighbour to blend with, so its weight is zero.
    return i == enlarged - 1 ? 0.0 : u - i;
  };
  int ix = 0, iy = 0;
  const double fx = sample(px, ew, l.width, ix), fy = sample(py, eh, l.height, iy);
  const auto at = [&](int ex, int ey) {
    // ix + 1 and iy + 1 can step past the edge; the weight there is zero, but the lookup must
    // still stay on the screen.
    ex = std::min(ex, ew - 1);
    ey = std::min(ey, eh - 1);
    // Dividing by the scale turns an enlarged position back into its screen pixel. Channel 0 is
    // the lowest byte of the colour.
    return static_cast<double>((colours[s.pixel(ex / l.scale_x, ey / l.scale_y)] >> (8 * channel)) &
                               0xFF);
  };
  const double top = at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx;
  const double bottom = at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx;
  return static_cast<std::uint32_t>(std::lround(top * (1 - fy) + bottom * fy));
}

struct ScaleCase {
  const char* what;
  int mode, window_w, window_h;
};

class ProcessorPicture : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ProcessorPicture, IsTheWholeNumberEnlargementSmoothedToTheWindow) {
  const ScaleCase& c = GetParam();
  const Screen s = striped(c.mode);
  const ColourTable colours = spread_colours();
  const PresentLayout l = layout_picture(c.window_w, c.window_h, s.width(), s.height());
  const std::vector<std::uint32_t> out = whole_picture(s, l, colours);
  // Counts every channel value that is off, though only the first five are reported, so a broken
  // scaler does not flood the output.
  int amiss = 0;
  // Every 7th row: a step that meets every phase of the rows' pattern of seams.
  for (int y = 0; y < l.height; y += 7)
    for (int x = 0; x < l.width; ++x)
      for (int ch = 0; ch < 3; ++ch) {
        const int got =
            static_cast<int>((out[static_cast<std::size_t>(y) * l.width + x] >> (8 * ch)) & 0xFF);
        const int want = static_cast<int>(reference_pixel(s, l, colours, x, y, ch));
        // A difference of up to 2 is allowed, which leaves room for rounding; the reference works
        // in floating point and rounds once at the end.
        if (std::abs(got - want) > 2 && amiss++ < 5)
          ADD_FAILURE() << c.what << ": at " << x << "," << y << " channel " << ch << " got " << got
                        << ", want " << want;
      }
  EXPECT_EQ(amiss, 0) << c.what;
}

TEST_P(ProcessorPicture, RedrawsOnlyWhatChangedAndMatchesAWholeDrawing) {
  const ScaleCase& c = GetParam();
  Screen s = striped(c.mode);
  const ColourTable colours = spread_colours();
  const PresentLayout l = layout_picture(c.window_w, c.window_h, s.width(), s.height());
  // The scaler, the changes and the shown buffer are kept through the whole test, because the
  // second round must build on what the first one left in the buffer.
  PictureScaler scaler;
  scaler.set_layout(l, s.width(), s.height());
  FrameChanges changes;
  std::vector<std::uint32_t> shown(static_cast<std::size_t>(l.width) * l.height, 0);
  for (const PixelArea& part : changes.take(s))
    scaler.draw(s, colours, part, shown.data(), l.width * 4);
  EXPECT_EQ(shown, whole_picture(s, l, colours)) << c.what << ": the first picture";
  // A few things move: a pixel in a corner, a box in the middle, a line at the bottom.
  s.plot_point(0, 0, 15);
  s.fill_box(100, 50, 130, 70, 9);
  s.draw_line(10, static_cast<float>(s.height() - 1), 200, static_cast<float>(s.height() - 1), 14);
  const std::vector<PixelArea> parts = changes.take(s);
  long drawn = 0;
  for (const PixelArea& part : parts) {
    // draw returns the part of the picture it wrote, corners included, hence the plus ones. The
    // sum is held under a quarter of the picture, as redrawing everything would also match the
    // whole drawing.
    const PixelArea p = scaler.draw(s, colours, part, shown.data(), l.width * 4);
    drawn += static_cast<long>(p.x1 - p.x0 + 1) * (p.y1 - p.y0 + 1);
  }
  EXPECT_EQ(shown, whole_picture(s, l, colours)) << c.what << ": after the changes";
  EXPECT_LT(drawn, static_cast<long>(l.width) * l.height / 4) << c.what << ": drew too much";
}

// Mode 12 is the 640 by 480 screen and mode 13 the 320 by 200 one. Each row runs through both
// tests of the suite.
const ScaleCase kScales[] = {
    {"play screen, twice its size", 12, 1280, 960},
    {"play screen in full HD, 3 times smoothed to 2.25", 12, 1920, 1080},
    {"play screen between whole sizes", 12, 1000, 750},
    {"play screen smaller than itself", 12, 400, 300},
    {"title screen stretched to 4:3", 13, 1280, 960},
};

INSTANTIATE_TEST_SUITE_P(Table, ProcessorPicture, ::testing::ValuesIn(kScales),
                         test::NamedByWhat{});

TEST(ProcessorPicture, EverySmoothedPixelIsOneScreenPixelOrTheSeamOfTwo) {
  // A single white pixel on black in full HD: its block is 2 or 3 pixels of pure white
  // each way, with at most one pixel of blend on each side.
  Screen s;
  s.set_screen_mode(12);
  s.plot_point(300, 200, 15);
  ColourTable colours{};
  // All other colours stay zero, so in the output a pixel is background, pure white or, if
  // anything else, a blend.
  colours[15] = 0xFFFFFFu;
  const PresentLayout l = layout_picture(1920, 1080, 640, 480);
  const std::vector<std::uint32_t> out = whole_picture(s, l, colours);
  int white = 0, grey_columns = 0, grey_rows = 0;
  for (int y = 0; y < l.height; ++y)
    for (int x = 0; x < l.width; ++x) {
      const std::uint32_t p = out[static_cast<std::size_t>(y) * l.width + x];
      if (p == 0xFFFFFFu) ++white;
      if (p != 0 && p != 0xFFFFFFu) {
        EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF) << "a grey, not a tint, at " << x << "," << y;
        // The picture is 9/4 of the screen, so screen row 200 begins at picture row 450 and column
        // 300 at 675. Rows and columns are counted along 451 and 676, one pixel inside the block,
        // where a blend can only come from the block's two ends.
        if (y == 200 * 9 / 4 + 1) ++grey_columns;
        if (x == 300 * 9 / 4 + 1) ++grey_rows;
      }
    }
  // The block is 2 or 3 white pixels each way, so between 2 * 2 and 3 * 3 in all.
  EXPECT_GE(white, 4);
  EXPECT_LE(white, 9);
  EXPECT_LE(grey_columns, 2);
  EXPECT_LE(grey_rows, 2);
}

TEST(FrameChangesTest, TheFirstFrameANewModeAndANewPaletteAreWhole) {
  Screen s;
  s.set_screen_mode(12);
  FrameChanges changes;
  const std::vector<PixelArea> first = changes.take(s);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].x1, 639);
  EXPECT_EQ(first[0].y1, 479);
  EXPECT_TRUE(changes.take(s).empty()) << "nothing changed";
  // No pixel's attribute changes here, only the colour behind one, so comparing attributes alone
  // would miss it.
  s.set_palette(1, 63);
  EXPECT_EQ(changes.take(s).size(), 1u) << "a palette change shows everywhere";
  s.set_screen_mode(13);
  const std::vector<PixelArea> mode = changes.take(s);
  ASSERT_EQ(mode.size(), 1u);
  EXPECT_EQ(mode[0].x1, 319);
  EXPECT_EQ(mode[0].y1, 199);
  s.plot_point(5, 5, 3);
  changes.forget();
  EXPECT_EQ(changes.take(s).size(), 1u) << "after forget, all of it";
}

TEST(FrameChangesTest, AnotherScreenOrACopyIsWhole) {
  Screen a;
  a.set_screen_mode(12);
  // The copy holds the same pixels but still counts as another screen. Only the screen last taken
  // is remembered, so going back to the first gives all of it, although a single point was plotted
  // there.
  Screen b = a;
  FrameChanges changes;
  changes.take(a);
  b.plot_point(5, 5, 3);
  EXPECT_EQ(changes.take(b).size(), 1u) << "another screen: all of it";
  EXPECT_TRUE(changes.take(b).empty()) << "then nothing new";
  a.plot_point(9, 9, 2);
  const std::vector<PixelArea> back = changes.take(a);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0], (PixelArea{0, 0, 639, 479})) << "back to the first screen: all of it";
}

TEST(FrameChangesTest, ScatteredChangesStaySmall) {
  Screen s;
  s.set_screen_mode(12);
  FrameChanges changes;
  changes.take(s);
  s.plot_point(3, 3, 15);
  s.plot_point(600, 400, 15);
  const std::vector<PixelArea> parts = changes.take(s);
  // Two points far apart must come as two small areas of at most 16 pixels each way, the upper one
  // first, not as one box of about 600 by 400 around both.
  ASSERT_EQ(parts.size(), 2u);
  for (const PixelArea& p : parts) {
    EXPECT_LE(p.x1 - p.x0, 15);
    EXPECT_LE(p.y1 - p.y0, 15);
  }
  EXPECT_TRUE(parts[0].x0 <= 3 && parts[0].x1 >= 3 && parts[0].y0 <= 3 && parts[0].y1 >= 3);
  EXPECT_TRUE(parts[1].x0 <= 600 && parts[1].x1 >= 600 && parts[1].y0 <= 400 && parts[1].y1 >= 400);
}

TEST(FrameChangesTest, OnlyWhatDiffersFromThePictureShownIsSent) {
  Screen s;
  s.set_screen_mode(12);
  FrameChanges changes;
  s.fill_box(100, 100, 140, 120, 9);
  changes.take(s);
  // A sprite erased and drawn again where it was: the picture is the same.
  s.fill_box(100, 100, 140, 120, 0);
  // What counts is the difference from the picture at the last take, not the drawing done since,
  // so wiping the box and filling it again leaves nothing to send.
  s.fill_box(100, 100, 140, 120, 9);
  EXPECT_TRUE(changes.take(s).empty());
  // Drawn again with one pixel of another colour: that pixel alone.
  s.fill_box(100, 100, 140, 120, 0);
  s.fill_box(100, 100, 140, 120, 9);
  s.plot_point(120, 110, 14);
  const std::vector<PixelArea> parts = changes.take(s);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0], (PixelArea{120, 110, 120, 110}));
  // Moved two pixels to the right: the edge it left and the edge it took, not all of it.
  s.plot_point(120, 110, 9);
  // This take makes the plain box the picture compared against, so that the next one reports the
  // move alone.
  changes.take(s);
  s.fill_box(100, 100, 140, 120, 0);
  // Columns 102 to 140 have the same colour before and after. Only 100 to 101, now background, and
  // 141 to 142, newly filled, differ, each over rows 100 to 120.
  s.fill_box(102, 100, 142, 120, 9);
  const std::vector<PixelArea> moved = changes.take(s);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0], (PixelArea{100, 100, 101, 120}));
  EXPECT_EQ(moved[1], (PixelArea{141, 100, 142, 120}));
}

}  // namespace
}  // namespace kv

// The Windows screenshot's PNG holds the picture the player sees: read back by libpng,
// every pixel is the screen's colour through its palette, in both graphics modes.
#include "platform/win32/screen_png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/screen_rgb.h"

namespace kv {
namespace {

// The PNG as libpng reads it, as RGB rows; fails the test when it is no PNG.
std::vector<std::uint8_t> read_rgb(const std::string& png, int& width, int& height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size())) << image.message;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return rgb;
}

void expect_read_back(const Screen& screen) {
  int width = 0, height = 0;
  const std::vector<std::uint8_t> rgb = read_rgb(screen_png(screen), width, height);
  EXPECT_EQ(width, screen.width());
  EXPECT_EQ(height, screen.height());
  EXPECT_TRUE(rgb == screen_rgb(screen));
}

TEST(ScreenPng, APlayScreenReadsBackPixelForPixel) {
  Screen s;
  ASSERT_EQ(s.set_screen_mode(12), Status::ok);
  // Long runs across rows, single pixels, lines, a circle and a changed palette entry.
  s.fill_box(0, 0, 639, 100, 1);
  for (int x = 0; x < 640; x += 7)
    s.plot_point(static_cast<float>(x), static_cast<float>(x % 480), 15);
  s.draw_line(0, 479, 639, 200, 14);
  s.draw_circle(320, 240, 90, 12);
  s.set_palette(3, 63 + 256 * 20 + 65536 * 5);
  s.fill_box(10, 300, 20, 479, 3);
  expect_read_back(s);
}

TEST(ScreenPng, EveryColourOfTheLowResolutionModeReadsBack) {
  Screen s;
  ASSERT_EQ(s.set_screen_mode(13), Status::ok);
  for (int x = 0; x < 320; ++x)
    for (int y = 0; y < 200; ++y)
      s.plot_point(static_cast<float>(x), static_cast<float>(y),
                   static_cast<float>((x + y * 3) % 256));
  expect_read_back(s);
}

TEST(ScreenPng, AMostlyBlackScreenIsSmall) {
  Screen s;
  ASSERT_EQ(s.set_screen_mode(12), Status::ok);
  for (int x = 0; x < 640; x += 37)
    s.plot_point(static_cast<float>(x), static_cast<float>(x % 480), 15);
  // Far below the 921,654 bytes of the same picture as a 24-bit BMP.
  EXPECT_LT(screen_png(s).size(), 20000u);
}

}  // namespace
}  // namespace kv

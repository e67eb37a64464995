// canvas_text PICTURE.png ROW...: the text on those rows of a picture of the game's
// canvas, one row a line, read as the player reads it (any colour but black is ink).
// The picture's size tells the screen: 640x480 play, 320x200 title, 640x400 text.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_reader.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: canvas_text PICTURE.png ROW...\n", stderr);
    return 2;
  }
  const auto picture = kv::test::read_png(argv[1]);
  if (!picture) {
    std::fprintf(stderr, "canvas_text: cannot read %s\n", argv[1]);
    return 1;
  }
  kv::Screen screen;
  if (picture->width == 640 && picture->height == 480) screen.set_screen_mode(12);
  if (picture->width == 320 && picture->height == 200) screen.set_screen_mode(13);
  if (screen.width() != picture->width || screen.height() != picture->height) {
    std::fprintf(stderr, "canvas_text: %dx%d is no screen of the game\n", picture->width,
                 picture->height);
    return 1;
  }
  for (int y = 0; y < picture->height; ++y)
    for (int x = 0; x < picture->width; ++x) {
      const auto c = picture->at(x, y);
      screen.set_pixel(x, y, c[0] || c[1] || c[2] ? 1 : 0);
    }
  for (int i = 2; i < argc; ++i)
    std::printf("%s\n", kv::test::row_text(screen, std::atoi(argv[i])).c_str());
  return 0;
}

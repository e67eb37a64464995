#include <benchmark/benchmark.h>

#include "platform/display.h"
#include "platform/text.h"

namespace kv {
namespace {

Screen play_screen() {
  Screen s;
  s.set_screen_mode(12);
  return s;
}

// Clearing the whole play screen with one filled box.
void BM_FullScreenFillBox(benchmark::State& state) {
  Screen s = play_screen();
  int colour = 0;
  for (auto _ : state) {
    s.fill_box(0, 0, 639, 479, static_cast<float>(colour));
    colour = (colour + 1) & 15;
    benchmark::DoNotOptimize(s.pixels());
  }
}
BENCHMARK(BM_FullScreenFillBox);

// The ship: a 31x21 sprite put every frame.
void BM_PutShipSprite(benchmark::State& state) {
  Screen s = play_screen();
  s.draw_circle(15, 10, 10, 14);
  Sprite ship;
  s.capture_sprite(0, 0, 30, 20, ship);
  float x = 0;
  for (auto _ : state) {
    s.put_sprite(x, 440, ship);
    x = x >= 600 ? 0 : x + 1;
    benchmark::DoNotOptimize(s.pixels());
  }
}
BENCHMARK(BM_PutShipSprite);

// A diagonal across the screen, solid and in an enemy outline style.
void BM_DrawLineAcross(benchmark::State& state) {
  Screen s = play_screen();
  const int style = static_cast<int>(state.range(0));
  for (auto _ : state) {
    s.draw_line(0, 0, 639, 479, 15, style);
    benchmark::DoNotOptimize(s.pixels());
  }
}
BENCHMARK(BM_DrawLineAcross)->Arg(Screen::kSolid)->Arg(10101);

// A line whose ends lie far off the screen: only the visible part costs.
void BM_DrawHugeLine(benchmark::State& state) {
  Screen s = play_screen();
  for (auto _ : state) {
    s.draw_line(-1e9f, -2e8f, 1e9f, 3e8f, 15, 10101);
    benchmark::DoNotOptimize(s.pixels());
  }
}
BENCHMARK(BM_DrawHugeLine);

// An enemy ellipse and a shot circle.
void BM_DrawCircle(benchmark::State& state) {
  Screen s = play_screen();
  const float radius = static_cast<float>(state.range(0));
  for (auto _ : state) {
    s.draw_circle(320, 240, radius, 12, 154.0f / 256.0f);
    benchmark::DoNotOptimize(s.pixels());
  }
}
BENCHMARK(BM_DrawCircle)->Arg(8)->Arg(200)->Arg(100000);

// The status line: a full row of text.
void BM_PrintStatusRow(benchmark::State& state) {
  Screen s = play_screen();
  Text t(s);
  const std::string row(80, 'S');
  for (auto _ : state) {
    t.locate_text(1, 1);
    t.print_text(row);
    benchmark::DoNotOptimize(s.pixels());
  }
}
BENCHMARK(BM_PrintStatusRow);

}  // namespace
}  // namespace kv

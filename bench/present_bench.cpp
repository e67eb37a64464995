// Presenting one 640x480 play screen: the palette conversion alone, and with a window
// (under a real video driver, e.g. Xvfb) the upload into the streaming texture and the
// whole presentation. Without a display only the conversion is measured.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/sdl/frame_convert.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_start_failure.h"

namespace kv {
namespace {

// A busy play screen: bands of every attribute, so no pixel repeats its neighbour's
// look up for long.
Screen play_screen() {
  Screen s;
  s.set_screen_mode(12);
  for (int x = 0; x < 640; x += 8) s.fill_box(x, 0, x + 7, 479, static_cast<float>((x / 8) % 16));
  for (int y = 0; y < 480; y += 3) s.draw_line(0, y, 639, y, static_cast<float>(y % 16));
  return s;
}

void BM_PaletteConversion(benchmark::State& state) {
  const Screen s = play_screen();
  ColourTable colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0xFF000000u | (i * 0x010203u);
  std::vector<std::uint32_t> out(640 * 480);
  for (auto _ : state) {
    convert_frame(s, colours, out.data(), 640 * 4);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaletteConversion)->Unit(benchmark::kMicrosecond);

// The window, made once for all the benchmarks that need it; empty without a display.
struct Window {
  SdlSession session;
  GameWindow window;
  Presenter presenter{window.get()};
};
std::unique_ptr<Window>& shared_window(std::string& why_not) {
  static std::string failure;
  static std::unique_ptr<Window> w = [] {
    try {
      return std::make_unique<Window>();
    } catch (const SdlStartFailure& e) {
      failure = e.what();
      return std::unique_ptr<Window>();
    }
  }();
  why_not = failure;
  return w;
}

void BM_UploadFrame(benchmark::State& state) {
  std::string why_not;
  auto& w = shared_window(why_not);
  if (!w) {
    state.SkipWithError(("only the conversion is measured: " + why_not).c_str());
    return;
  }
  Screen s = play_screen();
  for (auto _ : state) {
    s.plot_point(0, 0, 1);  // a new picture each time
    w->presenter.upload(s, 1, 1);
  }
  state.SetLabel(w->presenter.renderer_name());
}
BENCHMARK(BM_UploadFrame)->Unit(benchmark::kMicrosecond);

// Conversion, upload, the scaling to the window and SDL's presentation, in a window of
// width x height: twice the screen (exact), and full HD's 4:3 (3 times, then smoothed).
void BM_PresentFrame(benchmark::State& state) {
  std::string why_not;
  auto& w = shared_window(why_not);
  if (!w) {
    state.SkipWithError(("only the conversion is measured: " + why_not).c_str());
    return;
  }
  SDL_SetWindowSize(w->window.get(), static_cast<int>(state.range(0)),
                    static_cast<int>(state.range(1)));
  SDL_PumpEvents();
  Screen s = play_screen();
  for (auto _ : state) {
    s.plot_point(0, 0, 1);
    w->presenter.show(s);
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(w->window.get(), &width, &height);
  state.SetLabel(std::string(w->presenter.renderer_name()) + " " + std::to_string(width) + "x" +
                 std::to_string(height));
}
BENCHMARK(BM_PresentFrame)->Args({1280, 960})->Args({1440, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv

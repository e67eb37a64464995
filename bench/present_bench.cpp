// Presenting one 640x480 play screen: the palette conversion and the processor's
// scaling to the window's picture alone, and with a window (under a real video driver,
// e.g. Xvfb) the whole presentation, of a picture new everywhere and of a play frame
// where only a few things moved. Without a display only the first two are measured.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_start_failure.h"
#include "platform/window/frame_convert.h"
#include "platform/window/picture_scaler.h"

namespace kv {
namespace {

// A busy play screen: bands of every attribute, so no pixel repeats its neighbour's
// look up for long. Another `shift` gives other colours at every pixel.
Screen play_screen(int shift = 0) {
  Screen s;
  s.set_screen_mode(12);
  for (int x = 0; x < 640; x += 8)
    s.fill_box(x, 0, x + 7, 479, static_cast<float>((x / 8 + shift) % 16));
  for (int y = 0; y < 480; y += 3) s.draw_line(0, y, 639, y, static_cast<float>((y + shift) % 16));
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

// The whole picture drawn by the processor at its final size: twice the screen
// (exact), and full HD's 1440x1080 (3 times, smoothed down to 2.25).
void BM_ScalePicture(benchmark::State& state) {
  const Screen s = play_screen();
  ColourTable colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0xFF000000u | (i * 0x010203u);
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const PresentLayout layout = layout_picture(w, h, 640, 480);
  PictureScaler scaler;
  scaler.set_layout(layout, 640, 480);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
  for (auto _ : state) {
    scaler.draw(s, colours, {0, 0, 639, 479}, out.data(), w * 4);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScalePicture)->Args({1280, 960})->Args({1440, 1080})->Unit(benchmark::kMicrosecond);

// The window, made once for all the benchmarks that need it; empty without a display.
struct Window {
  SdlSession session;
  GameWindow window{WindowSettings{}, session, RgbaPicture{}};
  Presenter presenter{window.get()};
};
std::unique_ptr<Window>& shared_window(std::string& why_not) {
  static std::string failure;
  static std::unique_ptr<Window> w = [] {
    try {
      return std::make_unique<Window>();
    } catch (const WindowStartFailure& e) {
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
  if (w->presenter.draws_on_framebuffer()) {
    state.SkipWithError("no GPU: there is no texture, the picture goes to the framebuffer");
    return;
  }
  Screen s = play_screen();
  for (auto _ : state) {
    s.plot_point(0, 0, 1);  // a new picture each time
    w->presenter.upload(s, s.palette(), 1, 1);
  }
  state.SetLabel(w->presenter.renderer_name());
}
BENCHMARK(BM_UploadFrame)->Unit(benchmark::kMicrosecond);

// A play frame's changes: a few dozen stars one row further down, the ship and a shot.
void move_things(Screen& s, int frame) {
  for (int i = 0; i < 40; ++i) {
    const int x = (i * 157) % 640, y = (i * 89 + frame) % 470;
    s.plot_point(static_cast<float>(x), static_cast<float>(y), 15);
    s.plot_point(static_cast<float>(x), static_cast<float>((y + 469) % 470), 0);
  }
  s.fill_box(static_cast<float>(frame % 600), 440, static_cast<float>(frame % 600 + 30), 470,
             static_cast<float>(frame % 16));
}

// The whole way to the window, in a window of width x height: twice the screen
// (exact), and full HD's 4:3 (3 times, then smoothed). range(2): 1 for a picture new
// everywhere, 0 for a play frame.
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
  const bool everywhere = state.range(2) != 0;
  Screen a = play_screen();
  const Screen b = play_screen(1);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    if (everywhere) {
      w->presenter.show(frame % 2 ? b : a);
    } else {
      move_things(a, frame);
      w->presenter.show(a);
    }
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(w->window.get(), &width, &height);
  state.SetLabel(std::string(w->presenter.renderer_name()) + " " + std::to_string(width) + "x" +
                 std::to_string(height) + (everywhere ? " all new" : " play frame"));
}
BENCHMARK(BM_PresentFrame)
    ->Args({1280, 960, 1})
    ->Args({1440, 1080, 1})
    ->Args({1280, 960, 0})
    ->Args({1440, 1080, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv

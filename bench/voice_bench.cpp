// Cost of the audio device's voice: one block of samples as the audio callback asks
// for it, while a tone sounds and while the voice is silent.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/window/square_voice.h"

namespace {

constexpr double kRate = 48000.0;

void render_blocks(benchmark::State& state, double hz) {
  const int frames = static_cast<int>(state.range(0));
  kv::SquareVoice voice(kRate);
  voice.schedule({0.0, hz, 1e9});
  std::vector<float> out(static_cast<std::size_t>(frames));
  double t = 0.0;
  for (auto _ : state) {
    voice.render(out.data(), frames, t);
    benchmark::DoNotOptimize(out.data());
    t += frames / kRate;
  }
  state.SetItemsProcessed(state.iterations() * frames);
  state.counters["realtime_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * frames / kRate,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_VoiceShotTone(benchmark::State& state) {
  render_blocks(state, 2840);
}
void BM_VoiceLowTone(benchmark::State& state) {
  render_blocks(state, 37);
}
void BM_VoiceHighestTone(benchmark::State& state) {
  render_blocks(state, 32767);
}
void BM_VoiceSilent(benchmark::State& state) {
  render_blocks(state, 0);
}

BENCHMARK(BM_VoiceShotTone)->Arg(256)->Arg(1024);
BENCHMARK(BM_VoiceLowTone)->Arg(1024);
BENCHMARK(BM_VoiceHighestTone)->Arg(1024);
BENCHMARK(BM_VoiceSilent)->Arg(1024);

}  // namespace

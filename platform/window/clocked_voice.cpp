#include "platform/window/clocked_voice.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/timing.h"

namespace kv {

namespace {

// Each block drifts this fraction of its error back toward the wanted lag, so the
// samples keep an even pace while following the clock rather than the card.
constexpr double kFollow = 0.1;
// An error beyond this (the card stalled) is put right at once.
constexpr double kLost = 0.05;
// Room for the card asking for a block early.
constexpr double kEarlyCall = 4e-3;

}  // namespace

// The lag is more than one block (a tone the game starts must not fall into a block
// made before it), plus room for the card calling early, plus as far as the game's own
// time may fall behind the clock: a tone starts at the game's time, and one placed
// before the samples being made would lose its start.
ClockedVoice::ClockedVoice(const Clock& clock, int sample_rate, int block_frames)
    : clock_(clock),
      voice_(sample_rate),
      lag_(static_cast<double>(block_frames) / sample_rate + kEarlyCall + kBehindSlackSeconds) {}

void ClockedVoice::set_volume(int volume) {
  volume_ = volume;
  update_gain();
}

void ClockedVoice::set_muted(bool muted) {
  muted_ = muted;
  update_gain();
}

void ClockedVoice::update_gain() {
  gain_ = muted_ ? 0.0f : static_cast<float>(volume_) / 100.0f;
}

void ClockedVoice::render(float* out, int frames) {
  const double wanted = clock_.now() - lag_;
  if (!started_ || std::abs(wanted - next_block_time_) > kLost) {
    next_block_time_ = wanted;
    started_ = true;
  } else {
    next_block_time_ += (wanted - next_block_time_) * kFollow;
  }
  voice_.render(out, frames, next_block_time_);
  if (const float gain = gain_; gain != 1.0f)
    for (int i = 0; i < frames; ++i) out[i] *= gain;
  next_block_time_ += static_cast<double>(frames) / voice_.sample_rate();
}

}  // namespace kv

#include "platform/window/clocked_voice.h"

#include <cmath>

#include "platform/clock/clock.h"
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
      lag_(static_cast<double>(block_frames) / sample_rate + kEarlyCall + kBehindSlackSeconds),
      rest_frames_(static_cast<long long>(kRestAfterSeconds * sample_rate)) {}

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

// A card that ran dry (its thread held through a rest, say) asks for its first blocks
// at once while it fills its buffer again: while nothing sounds, a block asked for well
// ahead of its time goes where the clock says, so that the tone that follows keeps its
// length instead of being stretched while the blocks drift back into place.
void ClockedVoice::render(float* out, int frames) {
  const double wanted = clock_.now() - lag_;
  const double ahead = next_block_time_ - wanted;
  if (!started_ || std::abs(ahead) > kLost || (ahead > kEarlyCall && voice_.at_rest())) {
    next_block_time_ = wanted;
    started_ = true;
  } else {
    next_block_time_ -= ahead * kFollow;
  }
  voice_.render(out, frames, next_block_time_);
  if (const float gain = gain_; gain != 1.0f)
    for (int i = 0; i < frames; ++i) out[i] *= gain;
  next_block_time_ += static_cast<double>(frames) / voice_.sample_rate();
  // A block is quiet when the voice was silent before it and still is: all its samples
  // were 0.
  const bool silent = voice_.silent();
  quiet_frames_ = silent && silent_ ? quiet_frames_ + frames : 0;
  silent_ = silent;
  resting_.store(quiet_frames_ >= rest_frames_, std::memory_order_release);
}

}  // namespace kv

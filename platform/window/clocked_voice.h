#pragma once

#include <atomic>

#include "platform/tone.h"
#include "platform/window/square_voice.h"

namespace kv {

class Clock;

// The square voice as a sound card plays it, block by block. Sound timing never comes
// from the card: each block of samples is placed on the game's clock, a fixed short
// delay behind it, so every tone starts at its own moment of the game's time and lasts
// its own length. The game's thread schedules tones and sets the volume; the card's
// thread renders.
//
// After a while of nothing but silence the voice rests: the card's thread could then be
// held until the next tone, and when it goes on its next block is placed on the clock
// afresh, so the tone still starts at its own time.
class ClockedVoice {
 public:
  // How long the voice renders only zeros, with no tone waiting, before it rests.
  static constexpr double kRestAfterSeconds = 0.25;

  // Blocks of `block_frames` samples at `sample_rate`.
  ClockedVoice(const Clock& clock, int sample_rate, int block_frames);

  void schedule(const ToneEvent& tone) { voice_.schedule(tone); }
  // How loud the voice plays, 0 (silent) to 100 (as made), and the mute switch over it.
  void set_volume(int volume);
  void set_muted(bool muted);
  bool muted() const { return muted_; }

  // The card's thread: the next `frames` samples.
  void render(float* out, int frames);
  // The game's thread: the voice rests (see above). One atomic load while it does not.
  bool resting() const {
    return resting_.load(std::memory_order_acquire) && voice_.nothing_handed_in();
  }

 private:
  void update_gain();

  const Clock& clock_;
  SquareVoice voice_;
  double lag_;  // how far the samples being made trail the clock
  int volume_ = 100;
  bool muted_ = false;
  std::atomic<float> gain_{1.0f};  // what each sample is multiplied by
  // The card's thread only: the game time of the next block's first sample.
  double next_block_time_ = 0.0;
  bool started_ = false;
  bool silent_ = true;          // after the last block
  long long quiet_frames_ = 0;  // rendered in silence since the last sound
  long long rest_frames_;       // kRestAfterSeconds in samples
  std::atomic<bool> resting_{false};
};

}  // namespace kv

#pragma once

#include <atomic>

#include "platform/square_voice.h"
#include "platform/tone.h"

namespace kv {

class Clock;

// The square voice as a sound card plays it, block by block. Sound timing never comes
// from the card: each block of samples is placed on the game's clock, a fixed short
// delay behind it, so every tone starts at its own moment of the game's time and lasts
// its own length. The game's thread schedules tones and sets the volume; the card's
// thread renders.
class ClockedVoice {
 public:
  // Blocks of `block_frames` samples at `sample_rate`.
  ClockedVoice(const Clock& clock, int sample_rate, int block_frames);

  void schedule(const ToneEvent& tone) { voice_.schedule(tone); }
  // How loud the voice plays, 0 (silent) to 100 (as made), and the mute switch over it.
  void set_volume(int volume);
  void set_muted(bool muted);
  bool muted() const { return muted_; }

  // The card's thread: the next `frames` samples.
  void render(float* out, int frames);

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
};

}  // namespace kv

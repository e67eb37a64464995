#pragma once

#include <array>
#include <cstddef>

#include "platform/tone.h"
#include "platform/window/tone_queue.h"

namespace kv {

// The voice as the audio device plays it: a band-limited square wave (each edge drawn
// with a windowed-sinc step, so even the high shot tones do not alias), through a
// small speaker's response (a gentle high-pass near 120 Hz and low-pass near 5 kHz),
// with millisecond ramps at the start and end of each sound so nothing clicks.
// Tones that follow one another without a gap run on without a ramp.
//
// Timing comes from the game's clock, never from the device: the game thread
// schedules tones by their start time on the game's clock, and the audio thread says,
// for each block it renders, at which game time its first sample sounds.
class SquareVoice {
 public:
  // The loudest the voice gets: about half of full scale.
  static constexpr float kPeak = 0.5f;
  // Length of the fade in and fade out of a sound.
  static constexpr double kRampSeconds = 1e-3;

  explicit SquareVoice(double sample_rate);

  // Game thread: a tone (or silence) to play. Tones arrive in the order they play.
  void schedule(const ToneEvent& tone);
  // Audio thread: `frames` mono samples, the first sounding at `first_sample_time` on
  // the game's clock and the others 1 / sample_rate apart.
  void render(float* out, int frames, double first_sample_time);

  double sample_rate() const { return sample_rate_; }
  // Audio thread: no sound and no trace of one in the ring or the speaker, so silence
  // renders as zeros (a tone may be waiting to start).
  bool at_rest() const;
  // Audio thread, after a render: at rest and no tone is waiting, so every sample from
  // here on is 0 until the next schedule().
  bool silent() const { return pending_count_ == 0 && incoming_.empty() && at_rest(); }
  // Either thread: no tone handed in is waiting to be taken.
  bool nothing_handed_in() const { return incoming_.empty(); }

 private:
  static constexpr int kStepHalfWidth = 16;  // samples on each side of an edge
  static constexpr int kRingSize = 64;       // > the edge's width plus the delay

  void take_new_tones();
  // The tone sounding at game time t (dropping those that ended), or nullptr.
  const ToneEvent* tone_at(double t);
  float next_sample(double t);
  void add_edge(double position, float height);
  float speaker(float x);
  static std::size_t ring_index(long long sample) {
    return static_cast<std::size_t>(((sample % kRingSize) + kRingSize) % kRingSize);
  }

  double sample_rate_;
  ToneQueue incoming_;

  // Audio thread only.
  std::array<ToneEvent, ToneQueue::kCapacity> pending_{};
  std::size_t pending_first_ = 0;
  std::size_t pending_count_ = 0;
  double phase_ = 0.0;                   // 0..1 through the current period; below 0.5 is high
  double phase_step_ = 0.0;              // of the tone sounding (or last sounded)
  float level_ = 0.0f;                   // the ramp: 0 silent, 1 full
  float ramp_step_;                      // level change per sample
  std::array<float, kRingSize> ring_{};  // output being built, edges spread into it
  long long generated_ = 0;              // samples generated so far
  float high_pass_in_ = 0.0f;
  float high_pass_out_ = 0.0f;
  float low_pass_out_ = 0.0f;
  float high_pass_k_;
  float low_pass_k_;
};

}  // namespace kv

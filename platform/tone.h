#pragma once

namespace kv {

// One sound handed to the playback side: a square wave of `frequency_hz` (0 is
// silence) from `start_s` on the game's clock, for `length_s` seconds. The frequency
// is the whole number the game asked for; the wave that sounds is
// sounding_frequency() of it.
struct ToneEvent {
  double start_s = 0.0;
  double frequency_hz = 0.0;
  double length_s = 0.0;
};

// The speaker's timer divides its 1,193,180 Hz input by a whole number, so a tone of
// f Hz sounds at 1193180 / (1193180 / f) with whole-number division: 1020 Hz sounds at
// 1020.67 Hz. Silence (or a frequency below 1 Hz) gives 0.
inline double sounding_frequency(double requested_hz) {
  constexpr long kSpeakerInputHz = 1193180;
  if (!(requested_hz >= 1.0) || requested_hz > kSpeakerInputHz) return 0.0;
  const long divisor = kSpeakerInputHz / static_cast<long>(requested_hz);
  return static_cast<double>(kSpeakerInputHz) / static_cast<double>(divisor);
}

// Where the voice's sounds go: the audio device, or the headless sound log.
class ToneSink {
 public:
  virtual ~ToneSink() = default;
  virtual void play(const ToneEvent& tone) = 0;
};

}  // namespace kv

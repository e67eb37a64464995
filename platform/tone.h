#pragma once

namespace kv {

// One sound handed to the playback side: a square wave of `frequency_hz` (0 is
// silence) from `start_s` on the game's clock, for `length_s` seconds.
struct ToneEvent {
  double start_s = 0.0;
  double frequency_hz = 0.0;
  double length_s = 0.0;
};

// Where the voice's sounds go: the audio device, or the headless sound log.
class ToneSink {
 public:
  virtual ~ToneSink() = default;
  virtual void play(const ToneEvent& tone) = 0;
};

}  // namespace kv

#pragma once

#include <string_view>

namespace kv {

class Timing;
class ToneSink;

// The one square-wave voice. Sound timing ("still sounding") is kept on the game's
// clock, so waits are the same with an audio device, without one, and headless.
class Sound {
 public:
  Sound(Timing& timing, ToneSink& sink) : timing_(timing), sink_(sink) {}

  // frequency 37..32767 Hz, duration in clock ticks.
  void play_tone(float frequency, float duration_ticks);
  void play_music(std::string_view text);
  // The console bell: a short tone on the same voice.
  void bell();

 private:
  Timing& timing_;
  ToneSink& sink_;
};

}  // namespace kv

#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "platform/music.h"

namespace kv {

class Timing;
class ToneSink;

// The one square-wave voice. Sound timing ("still sounding") is kept on the game's
// clock, so waits are the same with an audio device, without one, and headless.
class Sound {
 public:
  // Tones and silences the voice holds ahead of the playback side.
  static constexpr std::size_t kQueueCapacity = 32;
  // The playback side's timer step: a sound with less than this left counts as ended.
  static constexpr double kTimerStepSeconds = 1e-3;
  static constexpr int kLowestHz = 37;
  static constexpr int kHighestHz = 32767;
  // The console bell: the classic PC beep.
  static constexpr int kBellHz = 896;
  static constexpr float kBellTicks = 4.0f;

  Sound(Timing& timing, ToneSink& sink) : timing_(timing), sink_(sink) {}

  // frequency 37..32767 Hz, duration in clock ticks (0 < duration < 65536). Waits for
  // any sound still playing, then starts the tone and returns while it sounds. Other
  // values play nothing.
  void play_tone(float frequency, float duration_ticks);
  // Plays a tune (see read_music) after whatever still sounds and returns when its last
  // note's closing silence has ended. Octave and length carry over to the next tune.
  void play_music(std::string_view text);
  // The console bell: a short tone on the same voice.
  void bell();

 private:
  void enqueue(int frequency_hz, double length_s);
  void forget_ended();

  Timing& timing_;
  ToneSink& sink_;
  MusicSettings music_;
  std::deque<double> queued_ends_;  // end times of the sounds queued and not yet over
  double sounding_until_ = 0.0;     // the end of the last sound queued
};

}  // namespace kv

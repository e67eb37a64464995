#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>

#include "platform/tone.h"

namespace kv {

class Clock;
class SquareVoice;

// The sound card's end of the voice: an SDL audio device whose callback renders the
// square voice. Sound timing never comes from the device: each block of samples is
// placed on the game's clock, a fixed short delay behind it, so every tone starts at
// its own moment of the game's time and lasts its own length. Without a device the
// game runs silently, with the same timing.
class AudioDevice final : public ToneSink {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kBlockFrames = 240;  // 5 ms

  explicit AudioDevice(const Clock& clock);
  ~AudioDevice() override;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void play(const ToneEvent& tone) override;
  // How loud the voice plays, 0 (silent) to 100 (as made), and the mute switch over it.
  void set_volume(int volume);
  void set_muted(bool muted);
  bool muted() const { return muted_; }
  // The game is paused: the device plays nothing and the voice does not go on.
  void set_paused(bool paused);
  // False when there was no sound device to open: the game plays without sound.
  bool has_device() const { return device_ != 0; }

 private:
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);
  void render(float* out, int frames);
  void update_gain();

  const Clock& clock_;
  bool audio_up_ = false;  // SDL's audio started
  std::unique_ptr<SquareVoice> voice_;
  SDL_AudioDeviceID device_ = 0;
  int volume_ = 100;
  bool muted_ = false;
  std::atomic<float> gain_{1.0f};  // what each sample is multiplied by
  // Audio thread only: the game time of the next block's first sample.
  double next_block_time_ = 0.0;
  bool started_ = false;
};

}  // namespace kv

#pragma once

#include <SDL.h>

#include "platform/tone.h"
#include "platform/window/clocked_voice.h"

namespace kv {

class Clock;

// The sound card's end of the voice: an SDL audio device whose callback renders the
// voice on the game's clock (ClockedVoice). Without a device the game runs silently,
// with the same timing.
class AudioDevice final : public ToneSink {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kBlockFrames = 480;  // 10 ms: 100 wake-ups a second

  explicit AudioDevice(const Clock& clock);
  ~AudioDevice() override;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void play(const ToneEvent& tone) override;
  // How loud the voice plays, 0 (silent) to 100 (as made), and the mute switch over it.
  void set_volume(int volume);
  void set_muted(bool muted);
  bool muted() const { return voice_.muted(); }
  // The game is paused: the device plays nothing and the voice does not go on.
  void set_paused(bool paused);
  // False when there was no sound device to open: the game plays without sound.
  bool has_device() const { return device_ != 0; }

 private:
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);

  bool audio_up_ = false;  // SDL's audio started
  ClockedVoice voice_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace kv

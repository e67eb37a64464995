#pragma once

#include <SDL.h>

#include "platform/tone.h"
#include "platform/window/clocked_voice.h"

namespace kv {

class Clock;

// The sound card's end of the voice: an SDL audio device whose callback renders the
// voice on the game's clock (ClockedVoice). Without a device the game runs silently,
// with the same timing.
//
// While the voice rests the game's thread holds the device locked, so SDL's audio
// thread waits on the lock instead of waking for every block of silence; the next tone
// lets it go on. All of it happens on the game's thread.
class AudioDevice final : public ToneSink {
 public:
  static constexpr int kSampleRate = 48000;
  // About 21 ms: the audio thread wakes 47 times a second while a tone sounds, and the
  // tones still start on time (the voice trails the clock by a block and a little).
  static constexpr int kBlockFrames = 1024;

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
  // Called often (each look for the window's events): holds the device while the voice
  // rests. Costs one atomic load while it does not.
  void rest_if_silent();
  // False when there was no sound device to open: the game plays without sound.
  bool has_device() const { return device_ != 0; }

 private:
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);
  // Lets SDL's audio thread go on if the device is held.
  void wake();

  bool audio_up_ = false;  // SDL's audio started
  ClockedVoice voice_;
  SDL_AudioDeviceID device_ = 0;
  bool may_rest_ = false;  // the driver takes a held thread well
  bool held_ = false;      // this thread holds the device locked
};

}  // namespace kv

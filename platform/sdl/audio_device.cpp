#include "platform/sdl/audio_device.h"

#include <string_view>

#include "platform/sdl/quiet_alsa.h"

namespace kv {

namespace {

// Whether holding the device's lock through a silence suits SDL's driver `name`. Those
// that take it well run the callback on SDL's own audio thread, which then blocks on
// the lock: the dummy driver; PulseAudio and ALSA, whose streams run dry and are taken
// as an underrun, from which they start again with the next block.
//
// Not the disk driver: it writes the samples to a file as a record in time (tests
// measure its pace from the file's growth), and a held thread would cut the silence out
// of the record. Not PipeWire or JACK: their callbacks run on their client library's
// own thread (PipeWire's stream loop, JACK's real-time process thread), which the lock
// would stall with everything else that thread handles. Other drivers play on as they
// always did.
bool rests_well(const char* name) {
  if (name == nullptr) return false;
  const std::string_view driver(name);
  return driver == "dummy" || driver == "pulseaudio" || driver == "alsa";
}

}  // namespace

AudioDevice::AudioDevice(const Clock& clock) : voice_(clock, kSampleRate, kBlockFrames) {
  quiet_alsa_messages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  audio_up_ = true;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBlockFrames;
  want.callback = &AudioDevice::fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return;
  may_rest_ = rests_well(SDL_GetCurrentAudioDriver());
  SDL_PauseAudioDevice(device_, 0);
}

// Never closed while held: closing waits for the audio thread to end.
AudioDevice::~AudioDevice() {
  wake();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audio_up_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The tone is handed in first, then the thread goes on: its next block takes it.
void AudioDevice::play(const ToneEvent& tone) {
  if (device_ == 0) return;
  voice_.schedule(tone);
  wake();
}

// The volume is read by each block as it is made: a resting voice takes it with its
// next tone.
void AudioDevice::set_volume(int volume) {
  voice_.set_volume(volume);
}

void AudioDevice::set_muted(bool muted) {
  voice_.set_muted(muted);
}

void AudioDevice::set_paused(bool paused) {
  if (device_ == 0) return;
  wake();
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

// The voice says it rests from the audio thread's last block; looked at again with the
// device locked, when no block is being made, so that a tone handed in meanwhile is
// never held back.
void AudioDevice::rest_if_silent() {
  if (held_ || !may_rest_ || !voice_.resting()) return;
  SDL_LockAudioDevice(device_);
  if (voice_.resting())
    held_ = true;
  else
    SDL_UnlockAudioDevice(device_);
}

void AudioDevice::wake() {
  if (!held_) return;
  held_ = false;
  SDL_UnlockAudioDevice(device_);
}

void SDLCALL AudioDevice::fill(void* self, Uint8* stream, int bytes) {
  static_cast<AudioDevice*>(self)->voice_.render(reinterpret_cast<float*>(stream),
                                                 bytes / static_cast<int>(sizeof(float)));
}

}  // namespace kv

#include "platform/sdl/audio_device.h"

#include "platform/sdl/quiet_alsa.h"

namespace kv {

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
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audio_up_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::play(const ToneEvent& tone) {
  if (device_ != 0) voice_.schedule(tone);
}

void AudioDevice::set_volume(int volume) {
  voice_.set_volume(volume);
}

void AudioDevice::set_muted(bool muted) {
  voice_.set_muted(muted);
}

void AudioDevice::set_paused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SDLCALL AudioDevice::fill(void* self, Uint8* stream, int bytes) {
  static_cast<AudioDevice*>(self)->voice_.render(reinterpret_cast<float*>(stream),
                                                 bytes / static_cast<int>(sizeof(float)));
}

}  // namespace kv

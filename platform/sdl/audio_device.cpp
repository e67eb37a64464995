#include "platform/sdl/audio_device.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/sdl/quiet_alsa.h"
#include "platform/square_voice.h"
#include "platform/timing.h"

namespace kv {

namespace {

constexpr double kBlockSeconds =
    static_cast<double>(AudioDevice::kBlockFrames) / AudioDevice::kSampleRate;
// How far the samples being made lag behind the clock: more than one block (a tone the
// game starts must not fall into a block made before it), plus room for the callback
// coming early, plus as far as the game's own time may fall behind the clock: a tone
// starts at the game's time, and one placed before the samples being made would lose
// its start.
constexpr double kLag = kBlockSeconds + 4e-3 + kBehindSlackSeconds;
// Each block drifts this fraction of its error back toward the wanted lag, so the
// samples keep an even pace while following the clock rather than the device.
constexpr double kFollow = 0.1;
// An error beyond this (the device stalled) is put right at once.
constexpr double kLost = 0.05;

}  // namespace

AudioDevice::AudioDevice(const Clock& clock) : clock_(clock) {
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
  voice_ = std::make_unique<SquareVoice>(kSampleRate);
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    voice_.reset();
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audio_up_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::play(const ToneEvent& tone) {
  if (voice_) voice_->schedule(tone);
}

void AudioDevice::set_volume(int volume) {
  volume_ = volume;
  update_gain();
}

void AudioDevice::set_muted(bool muted) {
  muted_ = muted;
  update_gain();
}

void AudioDevice::set_paused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::update_gain() {
  gain_ = muted_ ? 0.0f : static_cast<float>(volume_) / 100.0f;
}

void SDLCALL AudioDevice::fill(void* self, Uint8* stream, int bytes) {
  static_cast<AudioDevice*>(self)->render(reinterpret_cast<float*>(stream),
                                          bytes / static_cast<int>(sizeof(float)));
}

void AudioDevice::render(float* out, int frames) {
  const double wanted = clock_.now() - kLag;
  if (!started_ || std::abs(wanted - next_block_time_) > kLost) {
    next_block_time_ = wanted;
    started_ = true;
  } else {
    next_block_time_ += (wanted - next_block_time_) * kFollow;
  }
  voice_->render(out, frames, next_block_time_);
  if (const float gain = gain_; gain != 1.0f)
    for (int i = 0; i < frames; ++i) out[i] *= gain;
  next_block_time_ += static_cast<double>(frames) / kSampleRate;
}

}  // namespace kv

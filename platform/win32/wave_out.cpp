#include "platform/win32/wave_out.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {
// How long a resting voice keeps the device open for a tone to come, so that the
// shots of play do not open and close it over and over.
constexpr DWORD kCloseAfterMs = 1000;
}  // namespace

WaveOut::WaveOut(const Clock& clock) : voice_(clock, kSampleRate, kBlockFrames * kBlocks) {
  wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (!wake_) return;
  rendered_.resize(kBlockFrames);
  for (int i = 0; i < kBlocks; ++i) {
    samples_[i].assign(kBlockFrames, 0);
    WAVEHDR& h = headers_[i];
    h.lpData = reinterpret_cast<LPSTR>(samples_[i].data());
    h.dwBufferLength = kBlockFrames * sizeof(std::int16_t);
  }
  has_device_ = open_device();
  if (has_device_) feeder_ = std::thread([this] { feed(); });
}

WaveOut::~WaveOut() {
  if (feeder_.joinable()) {
    stopping_ = true;
    SetEvent(wake_);
    feeder_.join();
  }
  close_device();
  if (wake_) CloseHandle(wake_);
}

bool WaveOut::open_device() {
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = kSampleRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = 2;
  format.nAvgBytesPerSec = kSampleRate * 2;
  if (waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(wake_), 0,
                  CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    device_ = nullptr;
    return false;
  }
  for (WAVEHDR& h : headers_) {
    h.dwFlags = 0;
    waveOutPrepareHeader(device_, &h, sizeof h);
    h.dwFlags |= WHDR_DONE;  // free for the feeder's first round
  }
  return true;
}

void WaveOut::close_device() {
  if (!device_) return;
  waveOutReset(device_);
  for (WAVEHDR& h : headers_) waveOutUnprepareHeader(device_, &h, sizeof h);
  waveOutClose(device_);
  device_ = nullptr;
}

bool WaveOut::all_played() const {
  return std::all_of(headers_.begin(), headers_.end(),
                     [](const WAVEHDR& h) { return (h.dwFlags & WHDR_DONE) != 0; });
}

// The tone is handed in first, then the feeder is woken: a resting feeder opens the
// device again and queues blocks from the tone's start.
void WaveOut::play(const ToneEvent& tone) {
  if (!has_device_) return;
  voice_.schedule(tone);
  SetEvent(wake_);
}

void WaveOut::set_paused(bool paused) {
  if (!has_device_) return;
  paused_ = paused;
  SetEvent(wake_);
}

void WaveOut::fill(WAVEHDR& block) {
  voice_.render(rendered_.data(), kBlockFrames);
  auto* out = reinterpret_cast<std::int16_t*>(block.lpData);
  for (int i = 0; i < kBlockFrames; ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(rendered_[i], -1.0f, 1.0f) * 32767));
  block.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
  waveOutWrite(device_, &block, sizeof block);
}

// While the voice sounds, each block the card has played is rendered anew and queued
// again, so the card holds kBlocks blocks. Paused or resting, the card plays out what
// it holds (at most kBlocks blocks), and the device is closed: at once when paused,
// after kCloseAfterMs without a tone when resting. The thread then sleeps until a tone
// or the pause's end wakes it.
void WaveOut::feed() {
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  while (!stopping_) {
    if (should_sound()) {
      if (device_ || open_device()) {
        for (WAVEHDR& h : headers_)
          if ((h.dwFlags & WHDR_DONE) && should_sound()) fill(h);
      }
    } else if (device_ && all_played()) {
      // Woken by a tone, the next round feeds it.
      if (paused_ || WaitForSingleObject(wake_, kCloseAfterMs) == WAIT_TIMEOUT) close_device();
      continue;
    }
    WaitForSingleObject(wake_, INFINITE);
  }
}

}  // namespace kv

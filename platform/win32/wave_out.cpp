#include "platform/win32/wave_out.h"

#include <algorithm>
#include <cmath>

namespace kv {

WaveOut::WaveOut(const Clock& clock) : voice_(clock, kSampleRate, kBlockFrames * kBlocks) {
  block_done_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = kSampleRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = 2;
  format.nAvgBytesPerSec = kSampleRate * 2;
  if (!block_done_ ||
      waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(block_done_), 0,
                  CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    device_ = nullptr;
    return;
  }
  rendered_.resize(kBlockFrames);
  for (int i = 0; i < kBlocks; ++i) {
    samples_[i].assign(kBlockFrames, 0);
    WAVEHDR& h = headers_[i];
    h.lpData = reinterpret_cast<LPSTR>(samples_[i].data());
    h.dwBufferLength = kBlockFrames * sizeof(std::int16_t);
    waveOutPrepareHeader(device_, &h, sizeof h);
    h.dwFlags |= WHDR_DONE;  // free for the feeder's first round
  }
  feeder_ = std::thread([this] { feed(); });
}

WaveOut::~WaveOut() {
  if (device_) {
    stopping_ = true;
    SetEvent(block_done_);
    feeder_.join();
    waveOutReset(device_);
    for (WAVEHDR& h : headers_) waveOutUnprepareHeader(device_, &h, sizeof h);
    waveOutClose(device_);
  }
  if (block_done_) CloseHandle(block_done_);
}

void WaveOut::play(const ToneEvent& tone) {
  if (device_) voice_.schedule(tone);
}

void WaveOut::set_paused(bool paused) {
  if (!device_) return;
  if (paused)
    waveOutPause(device_);
  else
    waveOutRestart(device_);
}

void WaveOut::fill(WAVEHDR& block) {
  voice_.render(rendered_.data(), kBlockFrames);
  auto* out = reinterpret_cast<std::int16_t*>(block.lpData);
  for (int i = 0; i < kBlockFrames; ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(rendered_[i], -1.0f, 1.0f) * 32767));
  block.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
  waveOutWrite(device_, &block, sizeof block);
}

// Each block the card has played is rendered anew and queued again, so the card
// always holds kBlocks blocks.
void WaveOut::feed() {
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  while (!stopping_) {
    for (WAVEHDR& h : headers_)
      if (h.dwFlags & WHDR_DONE) fill(h);
    WaitForSingleObject(block_done_, INFINITE);
  }
}

}  // namespace kv

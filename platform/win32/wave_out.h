#pragma once

#include <windows.h>
// (windows.h first: the others build on it)
#include <mmsystem.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/tone.h"
#include "platform/window/clocked_voice.h"

namespace kv {

class Clock;

// The sound card's end of the voice on Windows: a waveOut device fed by a thread of
// its own, block after block of the voice rendered on the game's clock
// (ClockedVoice), 16-bit mono. Without a device the game runs silently, with the same
// timing.
//
// While the voice rests, and while the game is paused, no block is queued, and once
// the card has played what it held the device is closed (an open device keeps its
// driver's threads ticking even with nothing to play): a silent or paused game leaves
// the card and the feeder asleep. The next tone opens it again.
class WaveOut final : public ToneSink {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kBlockFrames = 480;  // 10 ms
  static constexpr int kBlocks = 4;         // queued on the card at once

  explicit WaveOut(const Clock& clock);
  ~WaveOut() override;
  WaveOut(const WaveOut&) = delete;
  WaveOut& operator=(const WaveOut&) = delete;

  void play(const ToneEvent& tone) override;
  void set_volume(int volume) { voice_.set_volume(volume); }
  void set_muted(bool muted) { voice_.set_muted(muted); }
  bool muted() const { return voice_.muted(); }
  // The game is paused: the card plays nothing and the voice does not go on.
  void set_paused(bool paused);
  bool has_device() const { return has_device_; }

 private:
  // The feeder's thread alone opens, feeds and closes the device once it has started.
  bool open_device();
  void close_device();
  bool all_played() const;
  bool should_sound() const { return !paused_ && !voice_.resting(); }
  void feed();
  void fill(WAVEHDR& block);

  ClockedVoice voice_;
  bool has_device_ = false;
  HWAVEOUT device_ = nullptr;
  HANDLE wake_ = nullptr;  // the card finished a block, a tone came, the pause ended
  std::array<WAVEHDR, kBlocks> headers_{};
  std::array<std::vector<std::int16_t>, kBlocks> samples_;
  std::vector<float> rendered_;
  std::atomic<bool> paused_{false};
  std::atomic<bool> stopping_{false};
  std::thread feeder_;
};

}  // namespace kv

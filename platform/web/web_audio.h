#pragma once

#include <memory>
#include <vector>

#include "platform/tone.h"

namespace kv {

class Clock;
class SquareVoice;

// The voice through Web Audio. The game's thread is the page's only one, so there is
// no audio callback: at each presentation point the voice renders, block by block,
// the samples of the game's time that has passed, and the page queues each block to
// sound a fixed lead later on the sound context's clock. A tone thus starts at its
// own moment of the game's time and lasts its own length, as on the desktop. After a
// stall (the context ran past what was queued) the blocks are placed afresh.
//
// Browsers start sound only once the player has done something: start() is called
// from a key press, and nothing is rendered before it.
//
// Muted, the game's time passes without a block being queued. Held (the game paused),
// the context's clock and sound stop with the game's, and go on where they stopped.
class WebAudio final : public ToneSink {
 public:
  static constexpr int kBlockFrames = 512;
  // How far behind the game's clock the sound plays.
  static constexpr double kLeadSeconds = 0.05;

  explicit WebAudio(const Clock& clock);
  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  void play(const ToneEvent& tone) override;
  void start();
  void set_muted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  void hold(bool held);
  // Renders and queues the blocks the game's clock has passed.
  void feed();

 private:
  void place_blocks(double game_time);

  const Clock& clock_;
  std::unique_ptr<SquareVoice> voice_;  // none when the browser has no Web Audio
  std::vector<float> block_;
  bool placed_ = false;
  bool muted_ = false;
  bool held_ = false;
  double block_game_time_ = 0.0;   // game time of the next block's first sample
  double block_audio_time_ = 0.0;  // when it sounds on the context's clock
};

}  // namespace kv

/*
 * Scheduled tones wait in the voice until feed() renders the game time that has passed into blocks
 * for the context's clock. Without a sample rate there is no voice, and playing and feeding do
 * nothing.
 */
#include "platform/web/web_audio.h"

#include "platform/clock/clock.h"
#include "platform/web/page.h"
#include "platform/window/square_voice.h"

namespace kv {

namespace {

// A block must be queued at least this far ahead of the context's clock.
constexpr double kMargin = 5e-3;
// A block placed further ahead than this has drifted: it is placed afresh.
constexpr double kFarthest = 4 * WebAudio::kLeadSeconds;

}  // namespace

WebAudio::WebAudio(const Clock& clock) : clock_(clock), block_(kBlockFrames) {
  const double rate = kv_audio_open();
  if (rate > 0.0) voice_ = std::make_unique<SquareVoice>(rate);
}

// Defined here, where SquareVoice is complete, as unique_ptr needs to delete it.
WebAudio::~WebAudio() = default;

void WebAudio::play(const ToneEvent& tone) {
  if (voice_) voice_->schedule(tone);
}

void WebAudio::start() {
  if (voice_ && !held_) kv_audio_start();
}

void WebAudio::hold(bool held) {
  held_ = held;
  if (voice_) kv_audio_hold(held ? 1 : 0);
}

void WebAudio::place_blocks(double game_time) {
  block_game_time_ = game_time;
  block_audio_time_ = kv_audio_time() + kLeadSeconds;
  placed_ = true;
}

void WebAudio::feed() {
  if (!voice_ || !kv_audio_running()) return;
  const double now = clock_.now();
  if (!placed_) place_blocks(now);
  const double block_seconds = kBlockFrames / voice_->sample_rate();
  // Renders whole blocks only: at 48,000 Hz one lasts about 10.7 ms, and a shorter remainder waits
  // for the next call.
  while (block_game_time_ + block_seconds <= now) {
    const double ahead = block_audio_time_ - kv_audio_time();
    // Under 5 ms or over 200 ms ahead, the audio time restarts 50 ms ahead; the game time stays,
    // so no samples are skipped.
    if (ahead < kMargin || ahead > kFarthest) place_blocks(block_game_time_);
    voice_->render(block_.data(), kBlockFrames, block_game_time_);
    if (!muted_) kv_audio_play(block_.data(), kBlockFrames, block_audio_time_);
    block_game_time_ += block_seconds;
    block_audio_time_ += block_seconds;
  }
}

}  // namespace kv

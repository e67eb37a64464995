/*
 * Plays tones and silences one after another on a single voice, handing each to the sink with a
 * start time on the game's clock. Every sound goes through enqueue, which places it behind the one
 * before and records its end. All waits compare those recorded ends with the clock; the sink is
 * never asked.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/rounding.h"
#include "platform/timing.h"
#include "platform/tone.h"

namespace kv {

namespace {

constexpr float kLongestTicks = 65536.0f;

// A request the voice cannot play: told in a debug build, skipped quietly otherwise.
void report([[maybe_unused]] const std::string& what) {
#ifndef NDEBUG
  std::fprintf(stderr, "kestravondel: sound: %s\n", what.c_str());
#endif
}

}  // namespace

void Sound::play_tone(float frequency, float duration_ticks) {
  const std::optional<int> hz = round_even_checked(frequency);
  // The duration checks are negated comparisons, so a NaN is refused as well.
  if (!hz || *hz < kLowestHz || *hz > kHighestHz || !(duration_ticks > 0.0f) ||
      !(duration_ticks < kLongestTicks)) {
    report("no tone of " + std::to_string(frequency) + " Hz for " + std::to_string(duration_ticks) +
           " ticks");
    return;
  }
  // The wait stops 1 ms short of the previous end; enqueue still sets the start to that end, so
  // the two sounds join without a gap.
  if (sounding_until_ > timing_.now() + kTimerStepSeconds)
    timing_.wait_until(sounding_until_ - kTimerStepSeconds);
  enqueue(*hz, static_cast<double>(duration_ticks) * kTickSeconds);
}

void Sound::play_music(std::string_view text) {
  const MusicReading tune = read_music(text, music_);
  for (const std::string& problem : tune.problems) report(problem);
  for (const MusicNote& note : tune.notes) {
    enqueue(note.frequency_hz, note.tone_s);
    enqueue(0, note.rest_s);
  }
  timing_.wait_until(sounding_until_);
}

void Sound::bell() {
  play_tone(kBellHz, kBellTicks);
}

// Queues one tone (or silence) to follow what is queued, waiting while the queue is full.
void Sound::enqueue(int frequency_hz, double length_s) {
  forget_ended();
  while (queued_ends_.size() >= kQueueCapacity) {
    timing_.wait_until(queued_ends_.front() - kTimerStepSeconds);
    forget_ended();
  }
  // At 1.5 s with the last end at 2.0 s, the start is 2.0 s; at 3.0 s it is 3.0 s, not a time
  // already past.
  const double start = std::max(timing_.now(), sounding_until_);
  sink_.play(ToneEvent{start, static_cast<double>(frequency_hz), length_s});
  sounding_until_ = start + length_s;
  queued_ends_.push_back(sounding_until_);
}

void Sound::forget_ended() {
  const double now = timing_.now();
  while (!queued_ends_.empty() && queued_ends_.front() <= now + kTimerStepSeconds)
    queued_ends_.pop_front();
}

}  // namespace kv

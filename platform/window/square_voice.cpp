#include "platform/window/square_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kv {

namespace {

// The square wave's height before the speaker: with the high-pass, the edges of the
// lowest tones peak at nearly twice this, still below kPeak.
constexpr float kAmplitude = 0.25f;
constexpr double kHighPassHz = 120.0;
constexpr double kLowPassHz = 5000.0;
// What the filters hold below this (about 140 dB under full scale) is silence: left to
// itself, a dying filter would creep on through ever smaller numbers and never rest.
constexpr float kInaudible = 1e-7f;
// The edge is band-limited well below the sampling rate's limit (0.7 of it): the
// speaker's low-pass has taken everything up there anyway, and what lies above the
// limit is gone before it can fold back into the audible range.
constexpr double kEdgeCutoff = 0.7;
constexpr int kTableSteps = 64;  // table entries per sample

// A band-limited step from 0 to 1, from `half_width` samples before the edge to
// `half_width` after, in kTableSteps entries per sample: the running sum of a
// Blackman-windowed sinc.
std::vector<float> make_soft_step(int half_width) {
  const int n = 2 * half_width * kTableSteps + 1;
  std::vector<double> impulse(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    const double x = kEdgeCutoff * static_cast<double>(j - half_width * kTableSteps) / kTableSteps;
    const double sinc = x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    const double w = static_cast<double>(j) / (n - 1);
    const double blackman =
        0.42 - 0.5 * std::cos(2 * std::numbers::pi * w) + 0.08 * std::cos(4 * std::numbers::pi * w);
    impulse[static_cast<std::size_t>(j)] = sinc * blackman;
  }
  double total = 0.0;
  for (const double v : impulse) total += v;
  std::vector<float> step(static_cast<std::size_t>(n));
  double sum = 0.0;
  for (int j = 0; j < n; ++j) {
    sum += impulse[static_cast<std::size_t>(j)];
    step[static_cast<std::size_t>(j)] = static_cast<float>(sum / total);
  }
  return step;
}

float one_pole_high_pass_k(double hz, double rate) {
  const double rc = 1.0 / (2 * std::numbers::pi * hz);
  return static_cast<float>(rc / (rc + 1.0 / rate));
}

float one_pole_low_pass_k(double hz, double rate) {
  const double rc = 1.0 / (2 * std::numbers::pi * hz);
  return static_cast<float>((1.0 / rate) / (rc + 1.0 / rate));
}

}  // namespace

SquareVoice::SquareVoice(double sample_rate)
    : sample_rate_(sample_rate),
      ramp_step_(static_cast<float>(1.0 / (kRampSeconds * sample_rate))),
      high_pass_k_(one_pole_high_pass_k(kHighPassHz, sample_rate)),
      low_pass_k_(one_pole_low_pass_k(kLowPassHz, sample_rate)) {}

void SquareVoice::schedule(const ToneEvent& tone) {
  incoming_.push(tone);
}

void SquareVoice::render(float* out, int frames, double first_sample_time) {
  // The samples are built this many samples ahead of the one that goes out, so that an
  // edge can be spread over the samples before it too.
  constexpr int kDelay = kStepHalfWidth + 1;
  take_new_tones();
  const double block_end = first_sample_time + static_cast<double>(frames + kDelay) / sample_rate_;
  if (at_rest() && (pending_count_ == 0 || pending_[pending_first_].start_s >= block_end)) {
    // Nothing sounds and nothing dies away: the samples would all be 0.
    std::fill(out, out + frames, 0.0f);
    generated_ += frames;
    return;
  }
  for (int i = 0; i < frames; ++i) {
    const double t = first_sample_time + static_cast<double>(i + kDelay) / sample_rate_;
    const float wave = next_sample(t);
    ring_[ring_index(generated_)] += wave;
    float& done = ring_[ring_index(generated_ - kDelay)];
    out[i] = speaker(generated_ >= kDelay ? done : 0.0f);
    done = 0.0f;
    ++generated_;
  }
}

bool SquareVoice::at_rest() const {
  return level_ == 0.0f && high_pass_out_ == 0.0f && high_pass_in_ == 0.0f &&
         low_pass_out_ == 0.0f &&
         std::all_of(ring_.begin(), ring_.end(), [](float v) { return v == 0.0f; });
}

void SquareVoice::take_new_tones() {
  ToneEvent tone;
  while (pending_count_ < pending_.size() && incoming_.pop(tone)) {
    pending_[(pending_first_ + pending_count_) % pending_.size()] = tone;
    ++pending_count_;
  }
}

const ToneEvent* SquareVoice::tone_at(double t) {
  while (pending_count_ > 0) {
    const ToneEvent& first = pending_[pending_first_];
    if (first.start_s + first.length_s > t) return first.start_s <= t ? &first : nullptr;
    pending_first_ = (pending_first_ + 1) % pending_.size();
    --pending_count_;
  }
  return nullptr;
}

// The square wave at generated sample `generated_`, at game time t; its edges since the
// sample before go into the ring as band-limited steps.
float SquareVoice::next_sample(double t) {
  const ToneEvent* tone = tone_at(t);
  const double hz = tone ? sounding_frequency(tone->frequency_hz) : 0.0;
  if (hz > 0.0) {
    if (level_ == 0.0f) phase_ = 0.0;  // a sound after silence starts on a fresh period
    phase_step_ = hz / sample_rate_;
    level_ = std::min(1.0f, level_ + ramp_step_);
  } else {
    level_ = std::max(0.0f, level_ - ramp_step_);
  }
  if (level_ == 0.0f) return 0.0f;

  const float amplitude = kAmplitude * level_;
  double left = phase_step_;
  while (true) {
    const double edge = phase_ < 0.5 ? 0.5 : 1.0;
    if (phase_ + left < edge) {
      phase_ += left;
      break;
    }
    left -= edge - phase_;
    const double at = static_cast<double>(generated_) - left / phase_step_;
    add_edge(at, edge == 0.5 ? -2.0f * amplitude : 2.0f * amplitude);
    phase_ = edge == 0.5 ? 0.5 : 0.0;
  }
  return phase_ < 0.5 ? amplitude : -amplitude;
}

// Turns the hard edge the wave took at `position` (in samples) into the soft one: the
// difference between the two goes into the samples around it.
void SquareVoice::add_edge(double position, float height) {
  static const std::vector<float> soft = make_soft_step(kStepHalfWidth);
  const auto first = static_cast<long long>(std::ceil(position - kStepHalfWidth));
  const auto last = static_cast<long long>(std::floor(position + kStepHalfWidth));
  for (long long k = first; k <= last; ++k) {
    const double x = (static_cast<double>(k) - position + kStepHalfWidth) * kTableSteps;
    const auto j = std::min(static_cast<std::size_t>(x), soft.size() - 2);
    const auto frac = static_cast<float>(x - static_cast<double>(j));
    const float smooth = soft[j] + (soft[j + 1] - soft[j]) * frac;
    const float hard = static_cast<double>(k) >= position ? 1.0f : 0.0f;
    ring_[ring_index(k)] += height * (smooth - hard);
  }
}

float SquareVoice::speaker(float x) {
  high_pass_out_ = high_pass_k_ * (high_pass_out_ + x - high_pass_in_);
  if (std::fabs(high_pass_out_) < kInaudible) high_pass_out_ = 0.0f;
  high_pass_in_ = x;
  low_pass_out_ += low_pass_k_ * (high_pass_out_ - low_pass_out_);
  if (std::fabs(low_pass_out_) < kInaudible) low_pass_out_ = 0.0f;
  return low_pass_out_;
}

}  // namespace kv
